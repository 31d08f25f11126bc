<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>About</name>
    <message>
        <source>Tollivar could not find its own folder, so it cannot show its guide.</source>
        <translation>Tollivar non ha trovato la propria cartella, quindi non può mostrare la guida.</translation>
    </message>
    <message>
        <source>Tollivar could not open its guide in a browser here. The guide is the page
%1</source>
        <translation>Tollivar non è riuscito ad aprire qui la guida in un browser. La guida è la pagina
%1</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Money is low: %1.</source>
        <translation>Restano pochi soldi: %1.</translation>
    </message>
    <message>
        <source>Train at %1 held back.</source>
        <translation>Treno trattenuto a %1.</translation>
    </message>
    <message>
        <source>New town: %1.</source>
        <translation>Nuova città: %1.</translation>
    </message>
    <message>
        <source>Runaway train stopped at %1.</source>
        <translation>Treno impazzito fermato a %1.</translation>
    </message>
    <message>
        <source>Repair train back at %1.</source>
        <translation>Il treno di soccorso è tornato a %1.</translation>
    </message>
    <message>
        <source>Train for %1 has arrived.</source>
        <translation>Il treno per %1 è arrivato.</translation>
    </message>
    <message>
        <source>Train for %1 came to %2, the wrong town.</source>
        <translation>Il treno per %1 ha sbagliato città: %2.</translation>
    </message>
    <message>
        <source>Trains crashed: %1.</source>
        <translation>Scontro tra treni: %1.</translation>
    </message>
    <message>
        <source>junction %1, %2</source>
        <translation>nodo %1, %2</translation>
    </message>
    <message>
        <source>A train ran into the wreck: %1.</source>
        <translation>Un treno è finito sul relitto: %1.</translation>
    </message>
    <message>
        <source>A train broke down: %1.</source>
        <translation>Un treno si è guastato: %1.</translation>
    </message>
    <message>
        <source>Repair train leaves %1.</source>
        <translation>Il treno di soccorso parte da %1.</translation>
    </message>
    <message>
        <source>Runaway train leaves %1.</source>
        <translation>Un treno impazzito parte da %1.</translation>
    </message>
    <message>
        <source>Train for %1 leaves %2.</source>
        <translation>Il treno per %1 parte da %2.</translation>
    </message>
</context>
<context>
    <name>Building</name>
    <message>
        <source>cannot construct three-way switch</source>
        <translation>impossibile costruire uno scambio a tre vie</translation>
    </message>
    <message>
        <source>not enough money</source>
        <translation>soldi insufficienti</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>%1, row %2 of the best scores</source>
        <translation>%1, riga %2 della classifica</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>The junctions between the towns. Click a junction to lay the chosen rail piece there, or a switch square to flip its switch. The arrow keys move the junction cursor, {lay key} lays the chosen piece there and {flip modifier} with an arrow key flips the switch on that side.</source>
        <translation>I nodi tra le città. Fai clic su un nodo per posarci il pezzo di binario scelto, o sul riquadro di uno scambio per manovrarlo. I tasti freccia spostano il cursore, {lay key} posa lì il pezzo scelto e {flip modifier} con un tasto freccia manovra lo scambio su quel lato.</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Treno</translation>
    </message>
    <message>
        <source>A train on the board</source>
        <translation>Un treno sul tabellone</translation>
    </message>
    <message>
        <source>Crash site</source>
        <translation>Relitto</translation>
    </message>
    <message>
        <source>Wreckage that destroys every train running onto it</source>
        <translation>Un relitto che distrugge ogni treno che ci finisce sopra</translation>
    </message>
    <message>
        <source>Countdown to the next departure. Click to hold the train back for {hold-back cost} money.</source>
        <translation>Conto alla rovescia per la prossima partenza. Fai clic per trattenere il treno: costa {hold-back cost} soldi.</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>A town. Click to make it the next departure; that costs nothing.</source>
        <translation>Una città. Fai clic perché il prossimo treno parta da qui; non costa nulla.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Where the chosen piece would be laid. Click to lay it for {piece cost} money.</source>
        <translation>Dove verrebbe posato il pezzo scelto. Fai clic per posarlo: costa {piece cost} soldi.</translation>
    </message>
    <message>
        <source>The place to beat</source>
        <translation>La posizione da battere</translation>
    </message>
    <message>
        <source>The player to beat</source>
        <translation>Il giocatore da battere</translation>
    </message>
    <message>
        <source>The score to beat</source>
        <translation>Il punteggio da battere</translation>
    </message>
    <message>
        <source>Your place in the best scores</source>
        <translation>La tua posizione in classifica</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Il tuo punteggio</translation>
    </message>
    <message>
        <source>Your money</source>
        <translation>I tuoi soldi</translation>
    </message>
    <message>
        <source>Rail pieces</source>
        <translation>Pezzi di binario</translation>
    </message>
    <message>
        <source>Click a piece to choose it for laying.</source>
        <translation>Fai clic su un pezzo per sceglierlo e posarlo.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>Who made Tollivar</source>
        <translation>Chi ha creato Tollivar</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>The version of Tollivar</source>
        <translation>La versione di Tollivar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pause or resume the game</source>
        <translation>Metti in pausa o riprendi la partita</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Sound effects on or off</source>
        <translation>Attiva o disattiva gli effetti sonori</translation>
    </message>
    <message>
        <source>The month and year of the game</source>
        <translation>Il mese e l’anno della partita</translation>
    </message>
    <message>
        <source>Add Town</source>
        <translation>Nuova città</translation>
    </message>
    <message>
        <source>Opens a new town, for {quick button price} money</source>
        <translation>Apre una nuova città, per {quick button price} soldi</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Più veloce</translation>
    </message>
    <message>
        <source>Trains run twice as fast, for {quick button price} money</source>
        <translation>I treni vanno al doppio della velocità, per {quick button price} soldi</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Più lento</translation>
    </message>
    <message>
        <source>Trains run half as fast, for {quick button price} money</source>
        <translation>I treni vanno a metà velocità, per {quick button price} soldi</translation>
    </message>
    <message>
        <source>The name your scores are kept under</source>
        <translation>Il nome con cui sono salvati i tuoi punteggi</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Start playing</source>
        <translation>Inizia a giocare</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Allenamento</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Quit Tollivar</source>
        <translation>Esci da Tollivar</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Show the best scores</source>
        <translation>Mostra la classifica</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Torna al menu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Open the guide</source>
        <translation>Apri la guida</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Partita finita</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Il tuo nome:</translation>
    </message>
    <message>
        <source>Asks for your name</source>
        <translation>Chiede il tuo nome</translation>
    </message>
    <message>
        <source>Why the game ended</source>
        <translation>Perché la partita è finita</translation>
    </message>
    <message>
        <source>What you did in the game</source>
        <translation>I numeri della tua partita</translation>
    </message>
    <message>
        <source>New here? Practice is the way to learn: it waits while you build.</source>
        <translation>Sei alle prime armi? Prova Allenamento: aspetta mentre costruisci.</translation>
    </message>
    <message>
        <source>Where a new player starts</source>
        <translation>Da dove comincia chi gioca per la prima volta</translation>
    </message>
    <message>
        <source>Place in the best scores</source>
        <translation>Posizione in classifica</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Date the score was made</source>
        <translation>Data del punteggio</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2 or %3)</source>
        <translation>%1 (%2 o %3)</translation>
    </message>
    <message>
        <source>%1. Click it, then a junction to lay it there for %2 money.</source>
        <translation>%1. Sceglilo con un clic, poi fai clic su un nodo per posarlo lì: costa %2 soldi.</translation>
    </message>
    <message>
        <source>%1. It can be bought with %2 money or more; you have %3.</source>
        <translation>%1. Si può comprare con almeno %2 soldi; ne hai %3.</translation>
    </message>
    <message>
        <source>The score</source>
        <translation>Il punteggio</translation>
    </message>
    <message>
        <source>A game that waits paused while you build, and keeps no score. With Shift held, it shows the first hints again</source>
        <translation>Una partita che resta in pausa mentre costruisci e non registra il punteggio. Tenendo premuto Maiusc, mostra di nuovo i primi suggerimenti</translation>
    </message>
    <message>
        <source>The game has ended</source>
        <translation>La partita è finita</translation>
    </message>
</context>
<context>
    <name>Crashes</name>
    <message>
        <source>crash #%1</source>
        <translation>relitto n. %1</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Tollivar cannot write to its data folder (%1), so your scores and your name will not be kept after you quit. You can still play as usual.</source>
        <translation>Tollivar non riesce a scrivere nella sua cartella dei dati (%1), quindi i tuoi punteggi e il tuo nome non saranno conservati dopo l’uscita. Puoi comunque giocare come sempre.</translation>
    </message>
</context>
<context>
    <name>EndReason</name>
    <message>
        <source>A collision near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Uno scontro vicino al nodo in colonna %1, riga %2 ti è costato gli ultimi soldi.</translation>
    </message>
    <message>
        <source>A collision at %1 took the last of your money.</source>
        <translation>Uno scontro a %1 ti è costato gli ultimi soldi.</translation>
    </message>
    <message>
        <source>A collision took the last of your money.</source>
        <translation>Uno scontro ti è costato gli ultimi soldi.</translation>
    </message>
    <message>
        <source>A wrong train near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Un treno sbagliato vicino al nodo in colonna %1, riga %2 ti è costato gli ultimi soldi.</translation>
    </message>
    <message>
        <source>A wrong train at %1 took the last of your money.</source>
        <translation>Un treno sbagliato a %1 ti è costato gli ultimi soldi.</translation>
    </message>
    <message>
        <source>A wrong train took the last of your money.</source>
        <translation>Un treno sbagliato ti è costato gli ultimi soldi.</translation>
    </message>
    <message>
        <source>A crash into a wreck near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Un treno finito su un relitto vicino al nodo in colonna %1, riga %2 ti è costato gli ultimi soldi.</translation>
    </message>
    <message>
        <source>A crash into a wreck at %1 took the last of your money.</source>
        <translation>Un treno finito su un relitto a %1 ti è costato gli ultimi soldi.</translation>
    </message>
    <message>
        <source>A crash into a wreck took the last of your money.</source>
        <translation>Un treno finito su un relitto ti è costato gli ultimi soldi.</translation>
    </message>
    <message>
        <source>A runaway train that blew up near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Un treno impazzito esploso vicino al nodo in colonna %1, riga %2 ti è costato gli ultimi soldi.</translation>
    </message>
    <message>
        <source>A runaway train that blew up at %1 took the last of your money.</source>
        <translation>Un treno impazzito esploso a %1 ti è costato gli ultimi soldi.</translation>
    </message>
    <message>
        <source>A runaway train that blew up took the last of your money.</source>
        <translation>Un treno impazzito esploso ti è costato gli ultimi soldi.</translation>
    </message>
    <message>
        <source>Holding back the train near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Trattenere il treno vicino al nodo in colonna %1, riga %2 ti è costato gli ultimi soldi.</translation>
    </message>
    <message>
        <source>Holding back the train at %1 took the last of your money.</source>
        <translation>Trattenere il treno a %1 ti è costato gli ultimi soldi.</translation>
    </message>
    <message>
        <source>Holding back the train took the last of your money.</source>
        <translation>Trattenere il treno ti è costato gli ultimi soldi.</translation>
    </message>
    <message>
        <source>Laying rails near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Posare binari vicino al nodo in colonna %1, riga %2 ti è costato gli ultimi soldi.</translation>
    </message>
    <message>
        <source>Laying rails at %1 took the last of your money.</source>
        <translation>Posare binari a %1 ti è costato gli ultimi soldi.</translation>
    </message>
    <message>
        <source>Laying rails took the last of your money.</source>
        <translation>Posare binari ti è costato gli ultimi soldi.</translation>
    </message>
    <message>
        <source>Buying a new town took the last of your money.</source>
        <translation>Comprare una nuova città ti è costato gli ultimi soldi.</translation>
    </message>
    <message>
        <source>Buying faster trains took the last of your money.</source>
        <translation>Comprare treni più veloci ti è costato gli ultimi soldi.</translation>
    </message>
    <message>
        <source>Buying slower trains took the last of your money.</source>
        <translation>Comprare treni più lenti ti è costato gli ultimi soldi.</translation>
    </message>
    <message>
        <source>Your money ran out.</source>
        <translation>Hai finito i soldi.</translation>
    </message>
    <message>
        <source>You closed the main window, which ended the game.</source>
        <translation>Hai chiuso la finestra principale e la partita è finita.</translation>
    </message>
    <message>
        <source>less than a year played</source>
        <translation>meno di un anno di gioco</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) played</source>
        <translation>
            <numerusform>%n anno di gioco</numerusform>
            <numerusform>%n anni di gioco</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 played</source>
        <translation>%1 e %2 di gioco</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n anno</numerusform>
            <numerusform>%n anni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mese</numerusform>
            <numerusform>%n mesi</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score: %1 in a practice game, not entered in the best scores.</source>
        <translation>Il tuo punteggio: %1 in una partita di allenamento, non registrato in classifica.</translation>
    </message>
    <message>
        <source>Your score: %1, place %2 of the best ten.</source>
        <translation>Il tuo punteggio: %1, %2° posto tra i dieci migliori.</translation>
    </message>
    <message>
        <source>Your score: %1, not among the best ten.</source>
        <translation>Il tuo punteggio: %1, non tra i dieci migliori.</translation>
    </message>
    <message>
        <source>A practice game, so no score was entered. %1</source>
        <translation>Partita di allenamento: nessun punteggio registrato. %1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4.</source>
        <translation>%1, %2, %3, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n train(s) delivered</source>
        <translation>
            <numerusform>%n treno a destinazione</numerusform>
            <numerusform>%n treni a destinazione</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong arrival(s)</source>
        <translation>
            <numerusform>%n arrivo sbagliato</numerusform>
            <numerusform>%n arrivi sbagliati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n collision(s)</source>
        <translation>
            <numerusform>%n scontro</numerusform>
            <numerusform>%n scontri</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrontScreen</name>
    <message>
        <source>Game over. %1</source>
        <translation>Partita finita. %1</translation>
    </message>
</context>
<context>
    <name>Junction</name>
    <message>
        <source>Junction %1, %2: off the board</source>
        <translation>Nodo %1, %2: fuori dal tabellone</translation>
    </message>
    <message>
        <source>Junction %1, %2: no rails</source>
        <translation>Nodo %1, %2: nessun binario</translation>
    </message>
    <message>
        <source>Junction %1, %2: %3</source>
        <translation>Nodo %1, %2: %3</translation>
    </message>
    <message>
        <source>switch on the top set left</source>
        <translation>scambio in alto disposto a sinistra</translation>
    </message>
    <message>
        <source>switch on the right set left</source>
        <translation>scambio a destra disposto a sinistra</translation>
    </message>
    <message>
        <source>switch on the bottom set left</source>
        <translation>scambio in basso disposto a sinistra</translation>
    </message>
    <message>
        <source>switch on the left set left</source>
        <translation>scambio a sinistra disposto a sinistra</translation>
    </message>
    <message>
        <source>switch on the top set right</source>
        <translation>scambio in alto disposto a destra</translation>
    </message>
    <message>
        <source>switch on the right set right</source>
        <translation>scambio a destra disposto a destra</translation>
    </message>
    <message>
        <source>switch on the bottom set right</source>
        <translation>scambio in basso disposto a destra</translation>
    </message>
    <message>
        <source>switch on the left set right</source>
        <translation>scambio a sinistra disposto a destra</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>Congratulations! You are #%1 now.</source>
        <translation>Complimenti! Ora sei al %1° posto.</translation>
    </message>
</context>
<context>
    <name>MonthShort</name>
    <message>
        <source>Jan</source>
        <translation>gen</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mag</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>giu</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>lug</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>set</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>ott</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dic</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>THE RAILWAY PUZZLE</source>
        <translation>IL ROMPICAPO FERROVIARIO</translation>
    </message>
    <message>
        <source>Best Ten</source>
        <translation>I migliori dieci</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>PARTITA FINITA</translation>
    </message>
    <message>
        <source>a game by</source>
        <translation>un gioco del</translation>
    </message>
    <message>
        <source>The Tollivar Team</source>
        <translation>team Tollivar</translation>
    </message>
    <message>
        <source>VERSION 1.0</source>
        <translation>VERSIONE 1.0</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>SOUND</source>
        <translation>SUONO</translation>
    </message>
</context>
<context>
    <name>PieceInJunction</name>
    <message>
        <source>straight up-down</source>
        <translation>rettilineo verticale</translation>
    </message>
    <message>
        <source>straight across</source>
        <translation>rettilineo orizzontale</translation>
    </message>
    <message>
        <source>curve up-right</source>
        <translation>curva su-destra</translation>
    </message>
    <message>
        <source>curve up-left</source>
        <translation>curva su-sinistra</translation>
    </message>
    <message>
        <source>curve down-right</source>
        <translation>curva giù-destra</translation>
    </message>
    <message>
        <source>curve down-left</source>
        <translation>curva giù-sinistra</translation>
    </message>
</context>
<context>
    <name>PieceName</name>
    <message>
        <source>Straight rail, top to bottom</source>
        <translation>Rettilineo, dall’alto in basso</translation>
    </message>
    <message>
        <source>Straight rail, left to right</source>
        <translation>Rettilineo, da sinistra a destra</translation>
    </message>
    <message>
        <source>Curve, top to right</source>
        <translation>Curva, dall’alto a destra</translation>
    </message>
    <message>
        <source>Curve, top to left</source>
        <translation>Curva, dall’alto a sinistra</translation>
    </message>
    <message>
        <source>Curve, bottom to right</source>
        <translation>Curva, dal basso a destra</translation>
    </message>
    <message>
        <source>Curve, bottom to left</source>
        <translation>Curva, dal basso a sinistra</translation>
    </message>
</context>
<context>
    <name>PracticeHints</name>
    <message>
        <source>Click this note or press {lay key}.</source>
        <translation>Fai clic su questo suggerimento o premi {lay key}.</translation>
    </message>
    <message>
        <source>Hint %1 of %2</source>
        <translation>Suggerimento %1 di %2</translation>
    </message>
    <message>
        <source>The town with the countdown sends the next train. A train wears the colour and mark of the town it must reach.</source>
        <translation>La città con il conto alla rovescia manda il prossimo treno. Ogni treno porta il colore e il simbolo della città che deve raggiungere.</translation>
    </message>
    <message>
        <source>Choose a piece here, then click a junction to lay it there. Each piece costs {piece cost} money.</source>
        <translation>Scegli qui un pezzo, poi fai clic su un nodo per posarlo lì. Ogni pezzo costa {piece cost} soldi.</translation>
    </message>
    <message>
        <source>Where two pieces meet at a side of a junction, a switch appears: one branch runs on to the edge, the other stops short. Click where they meet to choose the branch trains take.</source>
        <translation>Dove due pezzi si incontrano su un lato di un nodo compare uno scambio: un ramo prosegue fino al bordo, l’altro si interrompe poco prima. Fai clic dove si incontrano per scegliere il ramo che prendono i treni.</translation>
    </message>
    <message>
        <source>Practice note: %1 Enter closes the note.</source>
        <translation>Suggerimento: %1 Invio chiude il suggerimento.</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>Tollivar could not find its own folder, so it shows its built-in pictures and plays no sounds. It found no data folder either, so your scores and your name will not be kept after you quit. You can still play as usual.</source>
        <translation>Tollivar non ha trovato la propria cartella, quindi mostra le immagini incorporate e non riproduce suoni. Non ha trovato nemmeno una cartella dei dati, quindi i tuoi punteggi e il tuo nome non saranno conservati dopo l’uscita. Puoi comunque giocare come sempre.</translation>
    </message>
    <message>
        <source>Tollivar could not find its own folder, so it shows its built-in pictures and plays no sounds. Your scores and your name are kept in %1. You can still play as usual.</source>
        <translation>Tollivar non ha trovato la propria cartella, quindi mostra le immagini incorporate e non riproduce suoni. I tuoi punteggi e il tuo nome sono conservati in %1. Puoi comunque giocare come sempre.</translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>Tollivar could not read its table of best scores (%1), so the usual table takes its place. The old file is kept as %1.bad.</source>
        <translation>Tollivar non è riuscito a leggere la sua classifica (%1), quindi al suo posto c’è la classifica iniziale. Il vecchio file è conservato come %1.bad.</translation>
    </message>
    <message>
        <source>Tollivar could not read its table of best scores (%1), and could not keep a copy of it as %1.bad. So that nothing in it is lost, the file stays as it is: you play with the usual table, but scores are not saved until that file is moved away or the disk has room.</source>
        <translation>Tollivar non è riuscito a leggere la sua classifica (%1) né a conservarne una copia come %1.bad. Perché non vada perso nulla, il file resta com’è: giochi con la classifica iniziale, ma i punteggi non vengono salvati finché quel file non viene spostato o sul disco non si libera spazio.</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>SingleCopy</name>
    <message>
        <source>Tollivar is already running with the same scores (process %1), but it does not answer. It may be stopped or busy, or run by another user.

This copy does not start, so that the two cannot save over each other&apos;s scores. Once that copy answers again, or has ended, start Tollivar again.

The scores are kept in %2.</source>
        <translation>Tollivar è già in esecuzione con gli stessi punteggi (processo %1), ma non risponde. Potrebbe essere fermo o occupato, oppure avviato da un altro utente.

Questa copia non si avvia, così nessuna delle due può sovrascrivere i punteggi dell’altra. Quando quella copia risponderà di nuovo, o sarà terminata, avvia di nuovo Tollivar.

I punteggi sono conservati in %2.</translation>
    </message>
    <message>
        <source>Another copy of Tollivar holds the same scores, but it does not answer. It may be stopped or busy, or run by another user.

This copy does not start, so that the two cannot save over each other&apos;s scores. Once that copy answers again, or has ended, start Tollivar again.

The scores are kept in %1.</source>
        <translation>Un’altra copia di Tollivar usa gli stessi punteggi, ma non risponde. Potrebbe essere ferma o occupata, oppure avviata da un altro utente.

Questa copia non si avvia, così nessuna delle due può sovrascrivere i punteggi dell’altra. Quando quella copia risponderà di nuovo, o sarà terminata, avvia di nuovo Tollivar.

I punteggi sono conservati in %1.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>The best scores</source>
        <translation>La classifica</translation>
    </message>
    <message>
        <source>Up and Down read the rows</source>
        <translation>Su e Giù leggono le righe</translation>
    </message>
    <message>
        <source>Place %1: %2, %3, %4.</source>
        <translation>Posizione %1: %2, %3, %4.</translation>
    </message>
    <message>
        <source>Laid. %1</source>
        <translation>Posato. %1</translation>
    </message>
    <message>
        <source>Choose a piece first, with 1 to 6.</source>
        <translation>Scegli prima un pezzo, con i tasti da 1 a 6.</translation>
    </message>
    <message>
        <source>The next train leaves %1.</source>
        <translation>Il prossimo treno parte da %1.</translation>
    </message>
    <message>
        <source>Announcements on.</source>
        <translation>Annunci attivati.</translation>
    </message>
    <message>
        <source>Announcements off.</source>
        <translation>Annunci disattivati.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>In pausa.</translation>
    </message>
    <message>
        <source>Running.</source>
        <translation>In corso.</translation>
    </message>
    <message>
        <source>Sound on.</source>
        <translation>Suono attivato.</translation>
    </message>
    <message>
        <source>Sound off.</source>
        <translation>Suono disattivato.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>A practice game: no place in the best scores.</source>
        <translation>Una partita di allenamento: nessuna posizione in classifica.</translation>
    </message>
    <message>
        <source>Place %1 in the best scores.</source>
        <translation>Posizione %1 in classifica.</translation>
    </message>
    <message>
        <source>Not among the best scores yet.</source>
        <translation>Non ancora in classifica.</translation>
    </message>
    <message>
        <source>Next train leaves %1, countdown %2.</source>
        <translation>Il prossimo treno parte da %1, conto alla rovescia %2.</translation>
    </message>
    <message>
        <source>a runaway at %1</source>
        <translation>un treno impazzito: %1</translation>
    </message>
    <message>
        <source>the repair train at %1</source>
        <translation>il treno di soccorso: %1</translation>
    </message>
    <message>
        <source>for %1 at %2</source>
        <translation>per %1: %2</translation>
    </message>
    <message>
        <source>Money %1, score %2.</source>
        <translation>Soldi %1, punteggio %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n train(s) on the board</source>
        <translation>
            <numerusform>%n treno sul tabellone</numerusform>
            <numerusform>%n treni sul tabellone</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>game over</source>
        <translation>partita finita</translation>
    </message>
    <message>
        <source>best scores</source>
        <translation>classifica</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>menu</translation>
    </message>
    <message>
        <source>The board, the rail pieces and the status of the game</source>
        <translation>Il tabellone, i pezzi di binario e lo stato della partita</translation>
    </message>
    <message>
        <source>The title picture, or the table of best scores</source>
        <translation>L’immagine del titolo, o la classifica</translation>
    </message>
    <message>
        <source>Your name, the best scores, and the way into the game</source>
        <translation>Il tuo nome, la classifica e l’ingresso nella partita</translation>
    </message>
</context>
</TS>
