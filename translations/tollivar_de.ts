<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>Tollivar could not find its own folder, so it cannot show its guide.</source>
        <translation>Tollivar hat seinen eigenen Ordner nicht gefunden und kann deshalb seine Spielanleitung nicht zeigen.</translation>
    </message>
    <message>
        <source>Tollivar could not open its guide in a browser here. The guide is the page
%1</source>
        <translation>Tollivar konnte seine Spielanleitung hier in keinem Browser öffnen. Die Spielanleitung ist die Seite
%1</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Money is low: %1.</source>
        <translation>Wenig Geld: %1.</translation>
    </message>
    <message>
        <source>Train at %1 held back.</source>
        <translation>Zug in %1 zurückgehalten.</translation>
    </message>
    <message>
        <source>New town: %1.</source>
        <translation>Neue Stadt: %1.</translation>
    </message>
    <message>
        <source>Runaway train stopped at %1.</source>
        <translation>Ausreißerzug in %1 gestoppt.</translation>
    </message>
    <message>
        <source>Repair train back at %1.</source>
        <translation>Reparaturzug zurück in %1.</translation>
    </message>
    <message>
        <source>Train for %1 has arrived.</source>
        <translation>Zug nach %1 ist angekommen.</translation>
    </message>
    <message>
        <source>Train for %1 came to %2, the wrong town.</source>
        <translation>Zug nach %1 ist in %2 angekommen, der falschen Stadt.</translation>
    </message>
    <message>
        <source>Trains crashed: %1.</source>
        <translation>Züge zusammengestoßen: %1.</translation>
    </message>
    <message>
        <source>junction %1, %2</source>
        <translation>Knoten %1, %2</translation>
    </message>
    <message>
        <source>A train ran into the wreck: %1.</source>
        <translation>Ein Zug ist ins Wrack gefahren: %1.</translation>
    </message>
    <message>
        <source>A train broke down: %1.</source>
        <translation>Ein Zug ist liegen geblieben: %1.</translation>
    </message>
    <message>
        <source>Repair train leaves %1.</source>
        <translation>Reparaturzug fährt in %1 ab.</translation>
    </message>
    <message>
        <source>Runaway train leaves %1.</source>
        <translation>Ausreißerzug fährt in %1 ab.</translation>
    </message>
    <message>
        <source>Train for %1 leaves %2.</source>
        <translation>Zug nach %1 fährt in %2 ab.</translation>
    </message>
</context>
<context>
    <name>Building</name>
    <message>
        <source>cannot construct three-way switch</source>
        <translation>Dreiwegweiche nicht möglich</translation>
    </message>
    <message>
        <source>not enough money</source>
        <translation>Nicht genug Geld</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>%1, row %2 of the best scores</source>
        <translation>%1, Zeile %2 der Bestenliste</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>The junctions between the towns. Click a junction to lay the chosen rail piece there, or a switch square to flip its switch. The arrow keys move the junction cursor, {lay key} lays the chosen piece there and {flip modifier} with an arrow key flips the switch on that side.</source>
        <translation>Die Knoten zwischen den Städten. Klicke auf einen Knoten, um das gewählte Gleisstück dort zu legen, oder auf ein Weichenfeld, um seine Weiche umzustellen. Die Pfeiltasten bewegen den Knotencursor, {lay key} legt dort das gewählte Gleisstück, und {flip modifier} mit einer Pfeiltaste stellt die Weiche an dieser Seite um.</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>A train on the board</source>
        <translation>Ein Zug auf dem Spielbrett</translation>
    </message>
    <message>
        <source>Crash site</source>
        <translation>Unfallstelle</translation>
    </message>
    <message>
        <source>Wreckage that destroys every train running onto it</source>
        <translation>Trümmer, die jeden Zug zerstören, der darauf fährt</translation>
    </message>
    <message>
        <source>Countdown to the next departure. Click to hold the train back for {hold-back cost} money.</source>
        <translation>Countdown bis zur nächsten Abfahrt. Klicke, um den Zug für {hold-back cost} Geld zurückzuhalten.</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>A town. Click to make it the next departure; that costs nothing.</source>
        <translation>Eine Stadt. Klicke, damit der nächste Zug hier abfährt; das kostet nichts.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Where the chosen piece would be laid. Click to lay it for {piece cost} money.</source>
        <translation>Hier käme das gewählte Gleisstück hin. Klicke, um es für {piece cost} Geld zu legen.</translation>
    </message>
    <message>
        <source>The place to beat</source>
        <translation>Der Platz, den es zu schlagen gilt</translation>
    </message>
    <message>
        <source>The player to beat</source>
        <translation>Der Spieler, den es zu schlagen gilt</translation>
    </message>
    <message>
        <source>The score to beat</source>
        <translation>Die Punktzahl, die es zu schlagen gilt</translation>
    </message>
    <message>
        <source>Your place in the best scores</source>
        <translation>Dein Platz in der Bestenliste</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Deine Punkte</translation>
    </message>
    <message>
        <source>Your money</source>
        <translation>Dein Geld</translation>
    </message>
    <message>
        <source>Rail pieces</source>
        <translation>Gleisstücke</translation>
    </message>
    <message>
        <source>Click a piece to choose it for laying.</source>
        <translation>Klicke auf ein Gleisstück, um es zum Legen auszuwählen.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Who made Tollivar</source>
        <translation>Wer Tollivar gemacht hat</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>The version of Tollivar</source>
        <translation>Die Version von Tollivar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause or resume the game</source>
        <translation>Spiel anhalten oder weiterspielen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Sound effects on or off</source>
        <translation>Geräusche ein- oder ausschalten</translation>
    </message>
    <message>
        <source>The month and year of the game</source>
        <translation>Monat und Jahr im Spiel</translation>
    </message>
    <message>
        <source>Add Town</source>
        <translation>Neue Stadt</translation>
    </message>
    <message>
        <source>Opens a new town, for {quick button price} money</source>
        <translation>Öffnet eine neue Stadt, für {quick button price} Geld</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Trains run twice as fast, for {quick button price} money</source>
        <translation>Die Züge fahren doppelt so schnell, für {quick button price} Geld</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Trains run half as fast, for {quick button price} money</source>
        <translation>Die Züge fahren halb so schnell, für {quick button price} Geld</translation>
    </message>
    <message>
        <source>The name your scores are kept under</source>
        <translation>Der Name, unter dem deine Punkte gespeichert werden</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Start playing</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Quit Tollivar</source>
        <translation>Tollivar beenden</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Show the best scores</source>
        <translation>Die Bestenliste zeigen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Zurück zum Menü</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Open the guide</source>
        <translation>Die Spielanleitung öffnen</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Dein Name:</translation>
    </message>
    <message>
        <source>Asks for your name</source>
        <translation>Fragt nach deinem Namen</translation>
    </message>
    <message>
        <source>Why the game ended</source>
        <translation>Warum das Spiel zu Ende ist</translation>
    </message>
    <message>
        <source>What you did in the game</source>
        <translation>Was du in diesem Spiel geschafft hast</translation>
    </message>
    <message>
        <source>New here? Practice is the way to learn: it waits while you build.</source>
        <translation>Neu hier? Mit Üben lernst du am besten: Es wartet, während du baust.</translation>
    </message>
    <message>
        <source>Where a new player starts</source>
        <translation>Wo neue Spieler anfangen</translation>
    </message>
    <message>
        <source>Place in the best scores</source>
        <translation>Platz in der Bestenliste</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Date the score was made</source>
        <translation>Datum, an dem die Punkte erzielt wurden</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2 or %3)</source>
        <translation>%1 (%2 oder %3)</translation>
    </message>
    <message>
        <source>%1. Click it, then a junction to lay it there for %2 money.</source>
        <translation>%1. Klicke darauf und dann auf einen Knoten, um das Stück dort für %2 Geld zu legen.</translation>
    </message>
    <message>
        <source>%1. It can be bought with %2 money or more; you have %3.</source>
        <translation>%1. Kaufbar ab %2 Geld; du hast %3.</translation>
    </message>
    <message>
        <source>The score</source>
        <translation>Die Punktzahl</translation>
    </message>
    <message>
        <source>A game that waits paused while you build, and keeps no score. With Shift held, it shows the first hints again</source>
        <translation>Ein Spiel, das angehalten wartet, während du baust, und keine Punkte einträgt. Mit gedrückter Umschalttaste zeigt es die ersten Hinweise noch einmal</translation>
    </message>
    <message>
        <source>The game has ended</source>
        <translation>Das Spiel ist zu Ende</translation>
    </message>
</context>
<context>
    <name>Crashes</name>
    <message>
        <source>crash #%1</source>
        <translation>Unfall Nr. %1</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Tollivar cannot write to its data folder (%1), so your scores and your name will not be kept after you quit. You can still play as usual.</source>
        <translation>Tollivar kann nicht in seinen Datenordner (%1) schreiben, deshalb werden deine Punkte und dein Name nach dem Beenden nicht aufbewahrt. Spielen kannst du trotzdem wie gewohnt.</translation>
    </message>
</context>
<context>
    <name>EndReason</name>
    <message>
        <source>A collision near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Ein Zusammenstoß am Knoten in Spalte %1, Zeile %2 hat dein letztes Geld gekostet.</translation>
    </message>
    <message>
        <source>A collision at %1 took the last of your money.</source>
        <translation>Ein Zusammenstoß bei %1 hat dein letztes Geld gekostet.</translation>
    </message>
    <message>
        <source>A collision took the last of your money.</source>
        <translation>Ein Zusammenstoß hat dein letztes Geld gekostet.</translation>
    </message>
    <message>
        <source>A wrong train near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Ein falscher Zug am Knoten in Spalte %1, Zeile %2 hat dein letztes Geld gekostet.</translation>
    </message>
    <message>
        <source>A wrong train at %1 took the last of your money.</source>
        <translation>Ein falscher Zug in %1 hat dein letztes Geld gekostet.</translation>
    </message>
    <message>
        <source>A wrong train took the last of your money.</source>
        <translation>Ein falscher Zug hat dein letztes Geld gekostet.</translation>
    </message>
    <message>
        <source>A crash into a wreck near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Ein Aufprall auf ein Wrack am Knoten in Spalte %1, Zeile %2 hat dein letztes Geld gekostet.</translation>
    </message>
    <message>
        <source>A crash into a wreck at %1 took the last of your money.</source>
        <translation>Ein Aufprall auf ein Wrack bei %1 hat dein letztes Geld gekostet.</translation>
    </message>
    <message>
        <source>A crash into a wreck took the last of your money.</source>
        <translation>Ein Aufprall auf ein Wrack hat dein letztes Geld gekostet.</translation>
    </message>
    <message>
        <source>A runaway train that blew up near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Ein explodierter Ausreißerzug am Knoten in Spalte %1, Zeile %2 hat dein letztes Geld gekostet.</translation>
    </message>
    <message>
        <source>A runaway train that blew up at %1 took the last of your money.</source>
        <translation>Ein explodierter Ausreißerzug bei %1 hat dein letztes Geld gekostet.</translation>
    </message>
    <message>
        <source>A runaway train that blew up took the last of your money.</source>
        <translation>Ein explodierter Ausreißerzug hat dein letztes Geld gekostet.</translation>
    </message>
    <message>
        <source>Holding back the train near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Das Zurückhalten des Zuges am Knoten in Spalte %1, Zeile %2 hat dein letztes Geld gekostet.</translation>
    </message>
    <message>
        <source>Holding back the train at %1 took the last of your money.</source>
        <translation>Das Zurückhalten des Zuges in %1 hat dein letztes Geld gekostet.</translation>
    </message>
    <message>
        <source>Holding back the train took the last of your money.</source>
        <translation>Das Zurückhalten des Zuges hat dein letztes Geld gekostet.</translation>
    </message>
    <message>
        <source>Laying rails near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Neue Gleise am Knoten in Spalte %1, Zeile %2 haben dein letztes Geld gekostet.</translation>
    </message>
    <message>
        <source>Laying rails at %1 took the last of your money.</source>
        <translation>Neue Gleise bei %1 haben dein letztes Geld gekostet.</translation>
    </message>
    <message>
        <source>Laying rails took the last of your money.</source>
        <translation>Neue Gleise haben dein letztes Geld gekostet.</translation>
    </message>
    <message>
        <source>Buying a new town took the last of your money.</source>
        <translation>Der Kauf einer neuen Stadt hat dein letztes Geld gekostet.</translation>
    </message>
    <message>
        <source>Buying faster trains took the last of your money.</source>
        <translation>Der Kauf schnellerer Züge hat dein letztes Geld gekostet.</translation>
    </message>
    <message>
        <source>Buying slower trains took the last of your money.</source>
        <translation>Der Kauf langsamerer Züge hat dein letztes Geld gekostet.</translation>
    </message>
    <message>
        <source>Your money ran out.</source>
        <translation>Dein Geld ist aufgebraucht.</translation>
    </message>
    <message>
        <source>You closed the main window, which ended the game.</source>
        <translation>Du hast das Hauptfenster geschlossen und damit das Spiel beendet.</translation>
    </message>
    <message>
        <source>less than a year played</source>
        <translation>weniger als ein Jahr gespielt</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) played</source>
        <translation>
            <numerusform>%n Jahr gespielt</numerusform>
            <numerusform>%n Jahre gespielt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 played</source>
        <translation>%1, %2 gespielt</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score: %1 in a practice game, not entered in the best scores.</source>
        <translation>Deine Punkte: %1 in einem Übungsspiel, nicht in die Bestenliste eingetragen.</translation>
    </message>
    <message>
        <source>Your score: %1, place %2 of the best ten.</source>
        <translation>Deine Punkte: %1, Platz %2 der besten zehn.</translation>
    </message>
    <message>
        <source>Your score: %1, not among the best ten.</source>
        <translation>Deine Punkte: %1, nicht unter den besten zehn.</translation>
    </message>
    <message>
        <source>A practice game, so no score was entered. %1</source>
        <translation>Ein Übungsspiel, also keine Punkte eingetragen. %1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4.</source>
        <translation>%1, %2, %3, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n train(s) delivered</source>
        <translation>
            <numerusform>%n Zug am Ziel</numerusform>
            <numerusform>%n Züge am Ziel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong arrival(s)</source>
        <translation>
            <numerusform>%n Fehlfahrt</numerusform>
            <numerusform>%n Fehlfahrten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n collision(s)</source>
        <translation>
            <numerusform>%n Zusammenstoß</numerusform>
            <numerusform>%n Zusammenstöße</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrontScreen</name>
    <message>
        <source>Game over. %1</source>
        <translation>Spiel vorbei. %1</translation>
    </message>
</context>
<context>
    <name>Junction</name>
    <message>
        <source>Junction %1, %2: off the board</source>
        <translation>Knoten %1, %2: außerhalb des Spielbretts</translation>
    </message>
    <message>
        <source>Junction %1, %2: no rails</source>
        <translation>Knoten %1, %2: keine Gleise</translation>
    </message>
    <message>
        <source>Junction %1, %2: %3</source>
        <translation>Knoten %1, %2: %3</translation>
    </message>
    <message>
        <source>switch on the top set left</source>
        <translation>Weiche oben nach links gestellt</translation>
    </message>
    <message>
        <source>switch on the right set left</source>
        <translation>Weiche rechts nach links gestellt</translation>
    </message>
    <message>
        <source>switch on the bottom set left</source>
        <translation>Weiche unten nach links gestellt</translation>
    </message>
    <message>
        <source>switch on the left set left</source>
        <translation>Weiche links nach links gestellt</translation>
    </message>
    <message>
        <source>switch on the top set right</source>
        <translation>Weiche oben nach rechts gestellt</translation>
    </message>
    <message>
        <source>switch on the right set right</source>
        <translation>Weiche rechts nach rechts gestellt</translation>
    </message>
    <message>
        <source>switch on the bottom set right</source>
        <translation>Weiche unten nach rechts gestellt</translation>
    </message>
    <message>
        <source>switch on the left set right</source>
        <translation>Weiche links nach rechts gestellt</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>Congratulations! You are #%1 now.</source>
        <translation>Glückwunsch! Du bist jetzt auf Platz %1.</translation>
    </message>
</context>
<context>
    <name>MonthShort</name>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>THE RAILWAY PUZZLE</source>
        <translation>DAS EISENBAHN-RÄTSEL</translation>
    </message>
    <message>
        <source>Best Ten</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>SPIEL VORBEI</translation>
    </message>
    <message>
        <source>a game by</source>
        <translation>ein Spiel von</translation>
    </message>
    <message>
        <source>The Tollivar Team</source>
        <translation>dem Tollivar-Team</translation>
    </message>
    <message>
        <source>VERSION 1.0</source>
        <translation>VERSION 1.0</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>SOUND</source>
        <translation>TON</translation>
    </message>
</context>
<context>
    <name>PieceInJunction</name>
    <message>
        <source>straight up-down</source>
        <translation>Gerade senkrecht</translation>
    </message>
    <message>
        <source>straight across</source>
        <translation>Gerade waagerecht</translation>
    </message>
    <message>
        <source>curve up-right</source>
        <translation>Kurve oben-rechts</translation>
    </message>
    <message>
        <source>curve up-left</source>
        <translation>Kurve oben-links</translation>
    </message>
    <message>
        <source>curve down-right</source>
        <translation>Kurve unten-rechts</translation>
    </message>
    <message>
        <source>curve down-left</source>
        <translation>Kurve unten-links</translation>
    </message>
</context>
<context>
    <name>PieceName</name>
    <message>
        <source>Straight rail, top to bottom</source>
        <translation>Gerade, von oben nach unten</translation>
    </message>
    <message>
        <source>Straight rail, left to right</source>
        <translation>Gerade, von links nach rechts</translation>
    </message>
    <message>
        <source>Curve, top to right</source>
        <translation>Kurve, von oben nach rechts</translation>
    </message>
    <message>
        <source>Curve, top to left</source>
        <translation>Kurve, von oben nach links</translation>
    </message>
    <message>
        <source>Curve, bottom to right</source>
        <translation>Kurve, von unten nach rechts</translation>
    </message>
    <message>
        <source>Curve, bottom to left</source>
        <translation>Kurve, von unten nach links</translation>
    </message>
</context>
<context>
    <name>PracticeHints</name>
    <message>
        <source>Click this note or press {lay key}.</source>
        <translation>Klicke auf diesen Hinweis oder drücke {lay key}.</translation>
    </message>
    <message>
        <source>Hint %1 of %2</source>
        <translation>Hinweis %1 von %2</translation>
    </message>
    <message>
        <source>The town with the countdown sends the next train. A train wears the colour and mark of the town it must reach.</source>
        <translation>Die Stadt mit dem Countdown schickt den nächsten Zug los. Jeder Zug trägt Farbe und Zeichen der Stadt, die er erreichen muss.</translation>
    </message>
    <message>
        <source>Choose a piece here, then click a junction to lay it there. Each piece costs {piece cost} money.</source>
        <translation>Wähle hier ein Gleisstück und klicke dann auf einen Knoten, um es dort zu legen. Jedes Stück kostet {piece cost} Geld.</translation>
    </message>
    <message>
        <source>Where two pieces meet at a side of a junction, a switch appears: one branch runs on to the edge, the other stops short. Click where they meet to choose the branch trains take.</source>
        <translation>Wo zwei Gleisstücke an einer Seite eines Knotens zusammentreffen, entsteht eine Weiche: Ein Strang führt bis zum Rand, der andere endet kurz davor. Klicke dort, wo sie sich treffen, um den Strang für die Züge zu wählen.</translation>
    </message>
    <message>
        <source>Practice note: %1 Enter closes the note.</source>
        <translation>Übungshinweis: %1 Eingabe schließt den Hinweis.</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>Tollivar could not find its own folder, so it shows its built-in pictures and plays no sounds. It found no data folder either, so your scores and your name will not be kept after you quit. You can still play as usual.</source>
        <translation>Tollivar hat seinen eigenen Ordner nicht gefunden; es zeigt daher seine eingebauten Bilder und spielt keine Geräusche. Auch einen Datenordner hat es nicht gefunden, deshalb werden deine Punkte und dein Name nach dem Beenden nicht aufbewahrt. Spielen kannst du trotzdem wie gewohnt.</translation>
    </message>
    <message>
        <source>Tollivar could not find its own folder, so it shows its built-in pictures and plays no sounds. Your scores and your name are kept in %1. You can still play as usual.</source>
        <translation>Tollivar hat seinen eigenen Ordner nicht gefunden; es zeigt daher seine eingebauten Bilder und spielt keine Geräusche. Deine Punkte und dein Name werden in %1 gespeichert. Spielen kannst du trotzdem wie gewohnt.</translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>Tollivar could not read its table of best scores (%1), so the usual table takes its place. The old file is kept as %1.bad.</source>
        <translation>Tollivar konnte seine Bestenliste (%1) nicht lesen, deshalb gilt stattdessen die übliche Liste. Die alte Datei bleibt als %1.bad erhalten.</translation>
    </message>
    <message>
        <source>Tollivar could not read its table of best scores (%1), and could not keep a copy of it as %1.bad. So that nothing in it is lost, the file stays as it is: you play with the usual table, but scores are not saved until that file is moved away or the disk has room.</source>
        <translation>Tollivar konnte seine Bestenliste (%1) nicht lesen und auch keine Kopie davon als %1.bad anlegen. Damit nichts darin verloren geht, bleibt die Datei, wie sie ist: Du spielst mit der üblichen Liste, aber Punkte werden erst wieder gespeichert, wenn die Datei woanders liegt oder auf dem Datenträger wieder Platz ist.</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>#</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>SingleCopy</name>
    <message>
        <source>Tollivar is already running with the same scores (process %1), but it does not answer. It may be stopped or busy, or run by another user.

This copy does not start, so that the two cannot save over each other&apos;s scores. Once that copy answers again, or has ended, start Tollivar again.

The scores are kept in %2.</source>
        <translation>Tollivar läuft bereits mit derselben Bestenliste (Prozess %1), antwortet aber nicht. Vielleicht ist es angehalten oder beschäftigt, oder ein anderer Benutzer hat es gestartet.

Diese Kopie startet nicht, damit die beiden sich nicht gegenseitig die Punkte überschreiben. Sobald die andere Kopie wieder antwortet oder beendet ist, starte Tollivar noch einmal.

Die Bestenliste liegt in %2.</translation>
    </message>
    <message>
        <source>Another copy of Tollivar holds the same scores, but it does not answer. It may be stopped or busy, or run by another user.

This copy does not start, so that the two cannot save over each other&apos;s scores. Once that copy answers again, or has ended, start Tollivar again.

The scores are kept in %1.</source>
        <translation>Eine andere Kopie von Tollivar verwendet dieselbe Bestenliste, antwortet aber nicht. Vielleicht ist sie angehalten oder beschäftigt, oder ein anderer Benutzer hat sie gestartet.

Diese Kopie startet nicht, damit die beiden sich nicht gegenseitig die Punkte überschreiben. Sobald die andere Kopie wieder antwortet oder beendet ist, starte Tollivar noch einmal.

Die Bestenliste liegt in %1.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>The best scores</source>
        <translation>Die Bestenliste</translation>
    </message>
    <message>
        <source>Up and Down read the rows</source>
        <translation>Hoch und Runter lesen die Zeilen vor</translation>
    </message>
    <message>
        <source>Place %1: %2, %3, %4.</source>
        <translation>Platz %1: %2, %3, %4.</translation>
    </message>
    <message>
        <source>Laid. %1</source>
        <translation>Gelegt. %1</translation>
    </message>
    <message>
        <source>Choose a piece first, with 1 to 6.</source>
        <translation>Wähle zuerst ein Gleisstück, mit den Tasten 1 bis 6.</translation>
    </message>
    <message>
        <source>The next train leaves %1.</source>
        <translation>Der nächste Zug fährt in %1 ab.</translation>
    </message>
    <message>
        <source>Announcements on.</source>
        <translation>Ansagen an.</translation>
    </message>
    <message>
        <source>Announcements off.</source>
        <translation>Ansagen aus.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>Running.</source>
        <translation>Läuft.</translation>
    </message>
    <message>
        <source>Sound on.</source>
        <translation>Geräusche an.</translation>
    </message>
    <message>
        <source>Sound off.</source>
        <translation>Geräusche aus.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>A practice game: no place in the best scores.</source>
        <translation>Ein Übungsspiel: kein Platz in der Bestenliste.</translation>
    </message>
    <message>
        <source>Place %1 in the best scores.</source>
        <translation>Platz %1 in der Bestenliste.</translation>
    </message>
    <message>
        <source>Not among the best scores yet.</source>
        <translation>Noch nicht in der Bestenliste.</translation>
    </message>
    <message>
        <source>Next train leaves %1, countdown %2.</source>
        <translation>Nächster Zug fährt in %1 ab, Countdown %2.</translation>
    </message>
    <message>
        <source>a runaway at %1</source>
        <translation>ein Ausreißerzug bei %1</translation>
    </message>
    <message>
        <source>the repair train at %1</source>
        <translation>der Reparaturzug bei %1</translation>
    </message>
    <message>
        <source>for %1 at %2</source>
        <translation>nach %1 bei %2</translation>
    </message>
    <message>
        <source>Money %1, score %2.</source>
        <translation>Geld %1, Punkte %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n train(s) on the board</source>
        <translation>
            <numerusform>%n Zug auf dem Spielbrett</numerusform>
            <numerusform>%n Züge auf dem Spielbrett</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>game over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>best scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>The board, the rail pieces and the status of the game</source>
        <translation>Das Spielbrett, die Gleisstücke und der Stand des Spiels</translation>
    </message>
    <message>
        <source>The title picture, or the table of best scores</source>
        <translation>Das Titelbild oder die Bestenliste</translation>
    </message>
    <message>
        <source>Your name, the best scores, and the way into the game</source>
        <translation>Dein Name, die Bestenliste und der Weg ins Spiel</translation>
    </message>
</context>
</TS>
