<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>Tollivar could not find its own folder, so it cannot show its guide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tollivar could not open its guide in a browser here. The guide is the page
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Building</name>
    <message>
        <source>cannot construct three-way switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not enough money</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Crashes</name>
    <message>
        <source>crash #%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Tollivar cannot write to its data folder (%1), so your scores and your name will not be kept after you quit. You can still play as usual.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EndReason</name>
    <message>
        <source>A collision near the junction in column %1, row %2 took the last of your money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A collision at %1 took the last of your money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A collision took the last of your money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A wrong train near the junction in column %1, row %2 took the last of your money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A wrong train at %1 took the last of your money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A wrong train took the last of your money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A crash into a wreck near the junction in column %1, row %2 took the last of your money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A crash into a wreck at %1 took the last of your money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A crash into a wreck took the last of your money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A runaway train that blew up near the junction in column %1, row %2 took the last of your money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A runaway train that blew up at %1 took the last of your money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A runaway train that blew up took the last of your money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holding back the train near the junction in column %1, row %2 took the last of your money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holding back the train at %1 took the last of your money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holding back the train took the last of your money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laying rails near the junction in column %1, row %2 took the last of your money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laying rails at %1 took the last of your money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laying rails took the last of your money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buying a new town took the last of your money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buying faster trains took the last of your money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buying slower trains took the last of your money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your money ran out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You closed the main window, which ended the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>less than a year played</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) played</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 played</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Your score: %1 in a practice game, not entered in the best scores.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your score: %1, place %2 of the best ten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your score: %1, not among the best ten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A practice game, so no score was entered. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3, %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n train(s) delivered</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong arrival(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n collision(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrontScreen</name>
    <message>
        <source>Game over. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Junction</name>
    <message>
        <source>Junction %1, %2: off the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Junction %1, %2: no rails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Junction %1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switch on the top set left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switch on the right set left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switch on the bottom set left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switch on the left set left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switch on the top set right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switch on the right set right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switch on the bottom set right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switch on the left set right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>Congratulations! You are #%1 now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonthShort</name>
    <message>
        <source>Jan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PieceInJunction</name>
    <message>
        <source>straight up-down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>straight across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>curve up-right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>curve up-left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>curve down-right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>curve down-left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PieceName</name>
    <message>
        <source>Straight rail, top to bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight rail, left to right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve, top to right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve, top to left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve, bottom to right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve, bottom to left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>Tollivar could not read its table of best scores (%1), so the usual table takes its place. The old file is kept as %1.bad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tollivar could not read its table of best scores (%1), and could not keep a copy of it as %1.bad. So that nothing in it is lost, the file stays as it is: you play with the usual table, but scores are not saved until that file is moved away or the disk has room.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
