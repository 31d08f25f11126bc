<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
    <name>Controls</name>
    <message>
        <source>%1, row %2 of the best scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The junctions between the towns. Click a junction to lay the chosen rail piece there, or a switch square to flip its switch. The arrow keys move the junction cursor, {lay key} lays the chosen piece there and {flip modifier} with an arrow key flips the switch on that side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Train</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A train on the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wreckage that destroys every train running onto it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Countdown to the next departure. Click to hold the train back for {hold-back cost} money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Town</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A town. Click to make it the next departure; that costs nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the chosen piece would be laid. Click to lay it for {piece cost} money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The place to beat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player to beat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The score to beat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your place in the best scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rail pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a piece to choose it for laying.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who made Tollivar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The version of Tollivar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause or resume the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound effects on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The month and year of the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Town</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens a new town, for {quick button price} money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trains run twice as fast, for {quick button price} money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trains run half as fast, for {quick button price} money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name your scores are kept under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A game that waits paused while you build, and keeps no score. Shift+click shows the first hints again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Tollivar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the best scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has ended; your score is in the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks for your name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why the game ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you did in the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New here? Practice is the way to learn: it waits while you build.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where a new player starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place in the best scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date the score was made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 or %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Click it, then a junction to lay it there for %2 money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. It can be bought with %2 money or more; you have %3.</source>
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
    <name>PracticeHints</name>
    <message>
        <source>Click this note or press {lay key}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The town with the countdown sends the next train. A train wears the colour and mark of the town it must reach.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a piece here, then click a junction to lay it there. Each piece costs {piece cost} money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where two pieces meet at a side of a junction, a switch appears: one branch runs on to the edge, the other stops short. Click where they meet to choose the branch trains take.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>Tollivar could not find its own folder, so it shows its built-in pictures and plays no sounds. It found no data folder either, so your scores and your name will not be kept after you quit. You can still play as usual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tollivar could not find its own folder, so it shows its built-in pictures and plays no sounds. Your scores and your name are kept in %1. You can still play as usual.</source>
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
<context>
    <name>SingleCopy</name>
    <message>
        <source>Tollivar is already running with the same scores (process %1), but it does not answer. It may be stopped or busy, or run by another user.

This copy does not start, so that the two cannot save over each other&apos;s scores. Once that copy answers again, or has ended, start Tollivar again.

The scores are kept in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another copy of Tollivar holds the same scores, but it does not answer. It may be stopped or busy, or run by another user.

This copy does not start, so that the two cannot save over each other&apos;s scores. Once that copy answers again, or has ended, start Tollivar again.

The scores are kept in %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>game over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>best scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board, the rail pieces and the status of the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title picture, or the table of best scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name, the best scores, and the way into the game</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
