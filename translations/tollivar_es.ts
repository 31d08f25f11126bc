<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>Tollivar could not find its own folder, so it cannot show its guide.</source>
        <translation>Tollivar no ha encontrado su propia carpeta, así que no puede mostrar su guía.</translation>
    </message>
    <message>
        <source>Tollivar could not open its guide in a browser here. The guide is the page
%1</source>
        <translation>Tollivar no ha podido abrir su guía en un navegador. La guía es la página
%1</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Money is low: %1.</source>
        <translation>Queda poco dinero: %1.</translation>
    </message>
    <message>
        <source>Train at %1 held back.</source>
        <translation>Tren retenido en %1.</translation>
    </message>
    <message>
        <source>New town: %1.</source>
        <translation>Ciudad nueva: %1.</translation>
    </message>
    <message>
        <source>Runaway train stopped at %1.</source>
        <translation>Tren desbocado detenido en %1.</translation>
    </message>
    <message>
        <source>Repair train back at %1.</source>
        <translation>El tren de reparación ha vuelto a %1.</translation>
    </message>
    <message>
        <source>Train for %1 has arrived.</source>
        <translation>El tren para %1 ha llegado.</translation>
    </message>
    <message>
        <source>Train for %1 came to %2, the wrong town.</source>
        <translation>El tren para %1 se ha equivocado de ciudad: %2.</translation>
    </message>
    <message>
        <source>Trains crashed: %1.</source>
        <translation>Choque de trenes: %1.</translation>
    </message>
    <message>
        <source>junction %1, %2</source>
        <translation>nudo %1, %2</translation>
    </message>
    <message>
        <source>A train ran into the wreck: %1.</source>
        <translation>Un tren ha entrado en la zona de accidente: %1.</translation>
    </message>
    <message>
        <source>A train broke down: %1.</source>
        <translation>Un tren se ha averiado: %1.</translation>
    </message>
    <message>
        <source>Repair train leaves %1.</source>
        <translation>El tren de reparación sale de %1.</translation>
    </message>
    <message>
        <source>Runaway train leaves %1.</source>
        <translation>Un tren desbocado sale de %1.</translation>
    </message>
    <message>
        <source>Train for %1 leaves %2.</source>
        <translation>El tren para %1 sale de %2.</translation>
    </message>
</context>
<context>
    <name>Building</name>
    <message>
        <source>cannot construct three-way switch</source>
        <translation>no se puede construir un desvío de tres vías</translation>
    </message>
    <message>
        <source>not enough money</source>
        <translation>dinero insuficiente</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>%1, row %2 of the best scores</source>
        <translation>%1, fila %2 de las mejores puntuaciones</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>The junctions between the towns. Click a junction to lay the chosen rail piece there, or a switch square to flip its switch. The arrow keys move the junction cursor, {lay key} lays the chosen piece there and {flip modifier} with an arrow key flips the switch on that side.</source>
        <translation>Los nudos entre las ciudades. Haz clic en un nudo para colocar allí la pieza de vía elegida, o en una casilla de desvío para cambiar su desvío. Las teclas de flecha mueven el cursor, {lay key} coloca allí la pieza elegida y {flip modifier} con una flecha cambia el desvío de ese lado.</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Tren</translation>
    </message>
    <message>
        <source>A train on the board</source>
        <translation>Un tren en el tablero</translation>
    </message>
    <message>
        <source>Crash site</source>
        <translation>Zona de accidente</translation>
    </message>
    <message>
        <source>Wreckage that destroys every train running onto it</source>
        <translation>Una zona de accidente que destruye cualquier tren que entre en ella</translation>
    </message>
    <message>
        <source>Countdown to the next departure. Click to hold the train back for {hold-back cost} money.</source>
        <translation>Cuenta atrás hasta la próxima salida. Haz clic para retener el tren por {hold-back cost} de dinero.</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>A town. Click to make it the next departure; that costs nothing.</source>
        <translation>Una ciudad. Haz clic para que el próximo tren salga de ella; no cuesta nada.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Where the chosen piece would be laid. Click to lay it for {piece cost} money.</source>
        <translation>Dónde quedaría la pieza elegida. Haz clic para colocarla por {piece cost} de dinero.</translation>
    </message>
    <message>
        <source>The place to beat</source>
        <translation>El puesto a batir</translation>
    </message>
    <message>
        <source>The player to beat</source>
        <translation>El jugador a batir</translation>
    </message>
    <message>
        <source>The score to beat</source>
        <translation>La puntuación a batir</translation>
    </message>
    <message>
        <source>Your place in the best scores</source>
        <translation>Tu puesto en las mejores puntuaciones</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Tu puntuación</translation>
    </message>
    <message>
        <source>Your money</source>
        <translation>Tu dinero</translation>
    </message>
    <message>
        <source>Rail pieces</source>
        <translation>Piezas de vía</translation>
    </message>
    <message>
        <source>Click a piece to choose it for laying.</source>
        <translation>Haz clic en una pieza para elegir la que vas a colocar.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Who made Tollivar</source>
        <translation>Quién ha creado Tollivar</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>The version of Tollivar</source>
        <translation>La versión de Tollivar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pause or resume the game</source>
        <translation>Pausar o reanudar la partida</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Sound effects on or off</source>
        <translation>Activar o desactivar los efectos de sonido</translation>
    </message>
    <message>
        <source>The month and year of the game</source>
        <translation>El mes y el año de la partida</translation>
    </message>
    <message>
        <source>Add Town</source>
        <translation>Otra ciudad</translation>
    </message>
    <message>
        <source>Opens a new town, for {quick button price} money</source>
        <translation>Abre una ciudad nueva, por {quick button price} de dinero</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Trains run twice as fast, for {quick button price} money</source>
        <translation>Los trenes van el doble de rápido, por {quick button price} de dinero</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>Trains run half as fast, for {quick button price} money</source>
        <translation>Los trenes van a la mitad de velocidad, por {quick button price} de dinero</translation>
    </message>
    <message>
        <source>The name your scores are kept under</source>
        <translation>El nombre con el que se guardan tus puntuaciones</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Start playing</source>
        <translation>Empezar a jugar</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Quit Tollivar</source>
        <translation>Salir de Tollivar</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <source>Show the best scores</source>
        <translation>Mostrar las mejores puntuaciones</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Volver al menú</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Open the guide</source>
        <translation>Abrir la guía</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>Asks for your name</source>
        <translation>Pide tu nombre</translation>
    </message>
    <message>
        <source>Why the game ended</source>
        <translation>Por qué ha terminado la partida</translation>
    </message>
    <message>
        <source>What you did in the game</source>
        <translation>Lo que has hecho en la partida</translation>
    </message>
    <message>
        <source>New here? Practice is the way to learn: it waits while you build.</source>
        <translation>¿Eres nuevo? Aprende con Práctica: la partida espera mientras construyes.</translation>
    </message>
    <message>
        <source>Where a new player starts</source>
        <translation>Por dónde empieza un jugador nuevo</translation>
    </message>
    <message>
        <source>Place in the best scores</source>
        <translation>Puesto en las mejores puntuaciones</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Date the score was made</source>
        <translation>Fecha en que se consiguió la puntuación</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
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
        <translation>%1. Haz clic en ella y luego en un nudo para colocarla allí por %2 de dinero.</translation>
    </message>
    <message>
        <source>%1. It can be bought with %2 money or more; you have %3.</source>
        <translation>%1. Se puede comprar con %2 de dinero o más; tienes %3.</translation>
    </message>
    <message>
        <source>The score</source>
        <translation>La puntuación</translation>
    </message>
    <message>
        <source>A game that waits paused while you build, and keeps no score. With Shift held, it shows the first hints again</source>
        <translation>Una partida que espera en pausa mientras construyes y no guarda la puntuación. Con Mayús pulsada, vuelve a mostrar los primeros consejos</translation>
    </message>
    <message>
        <source>The game has ended</source>
        <translation>La partida ha terminado</translation>
    </message>
</context>
<context>
    <name>Crashes</name>
    <message>
        <source>crash #%1</source>
        <translation>accidente n.º %1</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Tollivar cannot write to its data folder (%1), so your scores and your name will not be kept after you quit. You can still play as usual.</source>
        <translation>Tollivar no puede escribir en su carpeta de datos (%1), así que tus puntuaciones y tu nombre no se guardarán al salir. Aun así, puedes jugar con normalidad.</translation>
    </message>
</context>
<context>
    <name>EndReason</name>
    <message>
        <source>A collision near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Un choque cerca del nudo de la columna %1, fila %2 te ha dejado sin dinero.</translation>
    </message>
    <message>
        <source>A collision at %1 took the last of your money.</source>
        <translation>Un choque en %1 te ha dejado sin dinero.</translation>
    </message>
    <message>
        <source>A collision took the last of your money.</source>
        <translation>Un choque te ha dejado sin dinero.</translation>
    </message>
    <message>
        <source>A wrong train near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Un tren equivocado cerca del nudo de la columna %1, fila %2 te ha dejado sin dinero.</translation>
    </message>
    <message>
        <source>A wrong train at %1 took the last of your money.</source>
        <translation>Un tren equivocado en %1 te ha dejado sin dinero.</translation>
    </message>
    <message>
        <source>A wrong train took the last of your money.</source>
        <translation>Un tren equivocado te ha dejado sin dinero.</translation>
    </message>
    <message>
        <source>A crash into a wreck near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Un tren que entró en una zona de accidente cerca del nudo de la columna %1, fila %2 te ha dejado sin dinero.</translation>
    </message>
    <message>
        <source>A crash into a wreck at %1 took the last of your money.</source>
        <translation>Un tren que entró en una zona de accidente en %1 te ha dejado sin dinero.</translation>
    </message>
    <message>
        <source>A crash into a wreck took the last of your money.</source>
        <translation>Un tren que entró en una zona de accidente te ha dejado sin dinero.</translation>
    </message>
    <message>
        <source>A runaway train that blew up near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Un tren desbocado que explotó cerca del nudo de la columna %1, fila %2 te ha dejado sin dinero.</translation>
    </message>
    <message>
        <source>A runaway train that blew up at %1 took the last of your money.</source>
        <translation>Un tren desbocado que explotó en %1 te ha dejado sin dinero.</translation>
    </message>
    <message>
        <source>A runaway train that blew up took the last of your money.</source>
        <translation>Un tren desbocado que explotó te ha dejado sin dinero.</translation>
    </message>
    <message>
        <source>Holding back the train near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Retener el tren cerca del nudo de la columna %1, fila %2 te ha dejado sin dinero.</translation>
    </message>
    <message>
        <source>Holding back the train at %1 took the last of your money.</source>
        <translation>Retener el tren en %1 te ha dejado sin dinero.</translation>
    </message>
    <message>
        <source>Holding back the train took the last of your money.</source>
        <translation>Retener el tren te ha dejado sin dinero.</translation>
    </message>
    <message>
        <source>Laying rails near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Tender vías cerca del nudo de la columna %1, fila %2 te ha dejado sin dinero.</translation>
    </message>
    <message>
        <source>Laying rails at %1 took the last of your money.</source>
        <translation>Tender vías en %1 te ha dejado sin dinero.</translation>
    </message>
    <message>
        <source>Laying rails took the last of your money.</source>
        <translation>Tender vías te ha dejado sin dinero.</translation>
    </message>
    <message>
        <source>Buying a new town took the last of your money.</source>
        <translation>Comprar una ciudad nueva te ha dejado sin dinero.</translation>
    </message>
    <message>
        <source>Buying faster trains took the last of your money.</source>
        <translation>Acelerar los trenes te ha dejado sin dinero.</translation>
    </message>
    <message>
        <source>Buying slower trains took the last of your money.</source>
        <translation>Frenar los trenes te ha dejado sin dinero.</translation>
    </message>
    <message>
        <source>Your money ran out.</source>
        <translation>Te has quedado sin dinero.</translation>
    </message>
    <message>
        <source>You closed the main window, which ended the game.</source>
        <translation>Has cerrado la ventana principal y con ello ha terminado la partida.</translation>
    </message>
    <message>
        <source>less than a year played</source>
        <translation>menos de un año de juego</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) played</source>
        <translation>
            <numerusform>%n año de juego</numerusform>
            <numerusform>%n años de juego</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 played</source>
        <translation>%1 y %2 jugados</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score: %1 in a practice game, not entered in the best scores.</source>
        <translation>Tu puntuación: %1 en una partida de práctica, sin entrar en las mejores puntuaciones.</translation>
    </message>
    <message>
        <source>Your score: %1, place %2 of the best ten.</source>
        <translation>Tu puntuación: %1, puesto %2 de las diez mejores.</translation>
    </message>
    <message>
        <source>Your score: %1, not among the best ten.</source>
        <translation>Tu puntuación: %1, fuera de las diez mejores.</translation>
    </message>
    <message>
        <source>A practice game, so no score was entered. %1</source>
        <translation>Partida de práctica: no se registra la puntuación. %1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4.</source>
        <translation>%1, %2, %3, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n train(s) delivered</source>
        <translation>
            <numerusform>%n entrega</numerusform>
            <numerusform>%n entregas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong arrival(s)</source>
        <translation>
            <numerusform>%n llegada errónea</numerusform>
            <numerusform>%n llegadas erróneas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n collision(s)</source>
        <translation>
            <numerusform>%n choque</numerusform>
            <numerusform>%n choques</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrontScreen</name>
    <message>
        <source>Game over. %1</source>
        <translation>Fin de la partida. %1</translation>
    </message>
</context>
<context>
    <name>Junction</name>
    <message>
        <source>Junction %1, %2: off the board</source>
        <translation>Nudo %1, %2: fuera del tablero</translation>
    </message>
    <message>
        <source>Junction %1, %2: no rails</source>
        <translation>Nudo %1, %2: sin vías</translation>
    </message>
    <message>
        <source>Junction %1, %2: %3</source>
        <translation>Nudo %1, %2: %3</translation>
    </message>
    <message>
        <source>switch on the top set left</source>
        <translation>desvío arriba orientado a la izquierda</translation>
    </message>
    <message>
        <source>switch on the right set left</source>
        <translation>desvío a la derecha orientado a la izquierda</translation>
    </message>
    <message>
        <source>switch on the bottom set left</source>
        <translation>desvío abajo orientado a la izquierda</translation>
    </message>
    <message>
        <source>switch on the left set left</source>
        <translation>desvío a la izquierda orientado a la izquierda</translation>
    </message>
    <message>
        <source>switch on the top set right</source>
        <translation>desvío arriba orientado a la derecha</translation>
    </message>
    <message>
        <source>switch on the right set right</source>
        <translation>desvío a la derecha orientado a la derecha</translation>
    </message>
    <message>
        <source>switch on the bottom set right</source>
        <translation>desvío abajo orientado a la derecha</translation>
    </message>
    <message>
        <source>switch on the left set right</source>
        <translation>desvío a la izquierda orientado a la derecha</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>Congratulations! You are #%1 now.</source>
        <translation>¡Enhorabuena! Ahora estás en el puesto %1.</translation>
    </message>
</context>
<context>
    <name>MonthShort</name>
    <message>
        <source>Jan</source>
        <translation>ene</translation>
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
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>may</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct</translation>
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
        <translation>EL ROMPECABEZAS FERROVIARIO</translation>
    </message>
    <message>
        <source>Best Ten</source>
        <translation>Los diez mejores</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FIN DE LA PARTIDA</translation>
    </message>
    <message>
        <source>a game by</source>
        <translation>un juego de</translation>
    </message>
    <message>
        <source>The Tollivar Team</source>
        <translation>el equipo Tollivar</translation>
    </message>
    <message>
        <source>VERSION 1.0</source>
        <translation>VERSIÓN 1.0</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>SOUND</source>
        <translation>SONIDO</translation>
    </message>
</context>
<context>
    <name>PieceInJunction</name>
    <message>
        <source>straight up-down</source>
        <translation>recta vertical</translation>
    </message>
    <message>
        <source>straight across</source>
        <translation>recta horizontal</translation>
    </message>
    <message>
        <source>curve up-right</source>
        <translation>curva arriba-derecha</translation>
    </message>
    <message>
        <source>curve up-left</source>
        <translation>curva arriba-izquierda</translation>
    </message>
    <message>
        <source>curve down-right</source>
        <translation>curva abajo-derecha</translation>
    </message>
    <message>
        <source>curve down-left</source>
        <translation>curva abajo-izquierda</translation>
    </message>
</context>
<context>
    <name>PieceName</name>
    <message>
        <source>Straight rail, top to bottom</source>
        <translation>Recta, de arriba abajo</translation>
    </message>
    <message>
        <source>Straight rail, left to right</source>
        <translation>Recta, de izquierda a derecha</translation>
    </message>
    <message>
        <source>Curve, top to right</source>
        <translation>Curva, de arriba a la derecha</translation>
    </message>
    <message>
        <source>Curve, top to left</source>
        <translation>Curva, de arriba a la izquierda</translation>
    </message>
    <message>
        <source>Curve, bottom to right</source>
        <translation>Curva, de abajo a la derecha</translation>
    </message>
    <message>
        <source>Curve, bottom to left</source>
        <translation>Curva, de abajo a la izquierda</translation>
    </message>
</context>
<context>
    <name>PracticeHints</name>
    <message>
        <source>Click this note or press {lay key}.</source>
        <translation>Haz clic en este consejo o pulsa {lay key}.</translation>
    </message>
    <message>
        <source>Hint %1 of %2</source>
        <translation>Consejo %1 de %2</translation>
    </message>
    <message>
        <source>The town with the countdown sends the next train. A train wears the colour and mark of the town it must reach.</source>
        <translation>La ciudad con la cuenta atrás envía el siguiente tren. Cada tren lleva el color y el símbolo de la ciudad a la que debe llegar.</translation>
    </message>
    <message>
        <source>Choose a piece here, then click a junction to lay it there. Each piece costs {piece cost} money.</source>
        <translation>Elige aquí una pieza y luego haz clic en un nudo para colocarla allí. Cada pieza cuesta {piece cost} de dinero.</translation>
    </message>
    <message>
        <source>Where two pieces meet at a side of a junction, a switch appears: one branch runs on to the edge, the other stops short. Click where they meet to choose the branch trains take.</source>
        <translation>Donde dos piezas llegan al mismo lado de un nudo aparece un desvío: un ramal sigue hasta el borde y el otro se detiene antes. Haz clic donde se juntan para elegir el ramal que toman los trenes.</translation>
    </message>
    <message>
        <source>Practice note: %1 Enter closes the note.</source>
        <translation>Consejo: %1 Intro cierra el consejo.</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>Tollivar could not find its own folder, so it shows its built-in pictures and plays no sounds. It found no data folder either, so your scores and your name will not be kept after you quit. You can still play as usual.</source>
        <translation>Tollivar no ha encontrado su propia carpeta, así que muestra sus imágenes integradas y no reproduce sonidos. Tampoco ha encontrado una carpeta de datos, así que tus puntuaciones y tu nombre no se guardarán al salir. Aun así, puedes jugar con normalidad.</translation>
    </message>
    <message>
        <source>Tollivar could not find its own folder, so it shows its built-in pictures and plays no sounds. Your scores and your name are kept in %1. You can still play as usual.</source>
        <translation>Tollivar no ha encontrado su propia carpeta, así que muestra sus imágenes integradas y no reproduce sonidos. Tus puntuaciones y tu nombre se guardan en %1. Aun así, puedes jugar con normalidad.</translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>Tollivar could not read its table of best scores (%1), so the usual table takes its place. The old file is kept as %1.bad.</source>
        <translation>Tollivar no ha podido leer su tabla de mejores puntuaciones (%1), así que usa en su lugar la tabla habitual. El archivo antiguo se conserva como %1.bad.</translation>
    </message>
    <message>
        <source>Tollivar could not read its table of best scores (%1), and could not keep a copy of it as %1.bad. So that nothing in it is lost, the file stays as it is: you play with the usual table, but scores are not saved until that file is moved away or the disk has room.</source>
        <translation>Tollivar no ha podido leer su tabla de mejores puntuaciones (%1) ni guardar una copia como %1.bad. Para que no se pierda nada de ella, el archivo se queda como está: juegas con la tabla habitual, pero las puntuaciones no se guardan hasta que ese archivo se mueva a otro sitio o haya espacio en el disco.</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>#</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>SingleCopy</name>
    <message>
        <source>Tollivar is already running with the same scores (process %1), but it does not answer. It may be stopped or busy, or run by another user.

This copy does not start, so that the two cannot save over each other&apos;s scores. Once that copy answers again, or has ended, start Tollivar again.

The scores are kept in %2.</source>
        <translation>Tollivar ya se está ejecutando con las mismas puntuaciones (proceso %1), pero no responde. Puede que esté detenido u ocupado, o que lo haya abierto otro usuario.

Esta copia no se inicia, para que las dos no puedan sobrescribir las puntuaciones de la otra. Cuando esa copia vuelva a responder, o se haya cerrado, abre Tollivar de nuevo.

Las puntuaciones se guardan en %2.</translation>
    </message>
    <message>
        <source>Another copy of Tollivar holds the same scores, but it does not answer. It may be stopped or busy, or run by another user.

This copy does not start, so that the two cannot save over each other&apos;s scores. Once that copy answers again, or has ended, start Tollivar again.

The scores are kept in %1.</source>
        <translation>Otra copia de Tollivar usa las mismas puntuaciones, pero no responde. Puede que esté detenida u ocupada, o que la haya abierto otro usuario.

Esta copia no se inicia, para que las dos no puedan sobrescribir las puntuaciones de la otra. Cuando esa copia vuelva a responder, o se haya cerrado, abre Tollivar de nuevo.

Las puntuaciones se guardan en %1.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>The best scores</source>
        <translation>Las mejores puntuaciones</translation>
    </message>
    <message>
        <source>Up and Down read the rows</source>
        <translation>Arriba y Abajo leen las filas</translation>
    </message>
    <message>
        <source>Place %1: %2, %3, %4.</source>
        <translation>Puesto %1: %2, %3, %4.</translation>
    </message>
    <message>
        <source>Laid. %1</source>
        <translation>Colocada. %1</translation>
    </message>
    <message>
        <source>Choose a piece first, with 1 to 6.</source>
        <translation>Primero elige una pieza, con las teclas 1 a 6.</translation>
    </message>
    <message>
        <source>The next train leaves %1.</source>
        <translation>El siguiente tren sale de %1.</translation>
    </message>
    <message>
        <source>Announcements on.</source>
        <translation>Avisos activados.</translation>
    </message>
    <message>
        <source>Announcements off.</source>
        <translation>Avisos desactivados.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>En pausa.</translation>
    </message>
    <message>
        <source>Running.</source>
        <translation>En marcha.</translation>
    </message>
    <message>
        <source>Sound on.</source>
        <translation>Sonido activado.</translation>
    </message>
    <message>
        <source>Sound off.</source>
        <translation>Sonido desactivado.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>A practice game: no place in the best scores.</source>
        <translation>Una partida de práctica: sin puesto en las mejores puntuaciones.</translation>
    </message>
    <message>
        <source>Place %1 in the best scores.</source>
        <translation>Puesto %1 en las mejores puntuaciones.</translation>
    </message>
    <message>
        <source>Not among the best scores yet.</source>
        <translation>Aún fuera de las mejores puntuaciones.</translation>
    </message>
    <message>
        <source>Next train leaves %1, countdown %2.</source>
        <translation>El siguiente tren sale de %1, cuenta atrás %2.</translation>
    </message>
    <message>
        <source>a runaway at %1</source>
        <translation>un tren desbocado: %1</translation>
    </message>
    <message>
        <source>the repair train at %1</source>
        <translation>el tren de reparación: %1</translation>
    </message>
    <message>
        <source>for %1 at %2</source>
        <translation>para %1: %2</translation>
    </message>
    <message>
        <source>Money %1, score %2.</source>
        <translation>Dinero %1, puntuación %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n train(s) on the board</source>
        <translation>
            <numerusform>%n tren en el tablero</numerusform>
            <numerusform>%n trenes en el tablero</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>game over</source>
        <translation>fin de la partida</translation>
    </message>
    <message>
        <source>best scores</source>
        <translation>mejores puntuaciones</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>menú</translation>
    </message>
    <message>
        <source>The board, the rail pieces and the status of the game</source>
        <translation>El tablero, las piezas de vía y el estado de la partida</translation>
    </message>
    <message>
        <source>The title picture, or the table of best scores</source>
        <translation>La imagen del título o la tabla de mejores puntuaciones</translation>
    </message>
    <message>
        <source>Your name, the best scores, and the way into the game</source>
        <translation>Tu nombre, las mejores puntuaciones y la entrada al juego</translation>
    </message>
</context>
</TS>
