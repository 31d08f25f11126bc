<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>Tollivar could not find its own folder, so it cannot show its guide.</source>
        <translation>Tollivar n’a pas trouvé son propre dossier&#xa0;: il ne peut donc pas afficher son guide.</translation>
    </message>
    <message>
        <source>Tollivar could not open its guide in a browser here. The guide is the page
%1</source>
        <translation>Tollivar n’a pas pu ouvrir son guide dans un navigateur. Le guide est la page
%1</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Money is low: %1.</source>
        <translation>Il reste peu d’argent&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Train at %1 held back.</source>
        <translation>Train retenu à %1.</translation>
    </message>
    <message>
        <source>New town: %1.</source>
        <translation>Nouvelle ville&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Runaway train stopped at %1.</source>
        <translation>Train fou arrêté à %1.</translation>
    </message>
    <message>
        <source>Repair train back at %1.</source>
        <translation>Le train de dépannage est rentré à %1.</translation>
    </message>
    <message>
        <source>Train for %1 has arrived.</source>
        <translation>Le train pour %1 est arrivé.</translation>
    </message>
    <message>
        <source>Train for %1 came to %2, the wrong town.</source>
        <translation>Le train pour %1 s’est trompé de ville&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Trains crashed: %1.</source>
        <translation>Collision de trains&#xa0;: %1.</translation>
    </message>
    <message>
        <source>junction %1, %2</source>
        <translation>nœud %1, %2</translation>
    </message>
    <message>
        <source>A train ran into the wreck: %1.</source>
        <translation>Un train a foncé sur l’épave&#xa0;: %1.</translation>
    </message>
    <message>
        <source>A train broke down: %1.</source>
        <translation>Un train est tombé en panne&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Repair train leaves %1.</source>
        <translation>Le train de dépannage quitte %1.</translation>
    </message>
    <message>
        <source>Runaway train leaves %1.</source>
        <translation>Un train fou quitte %1.</translation>
    </message>
    <message>
        <source>Train for %1 leaves %2.</source>
        <translation>Le train pour %1 quitte %2.</translation>
    </message>
</context>
<context>
    <name>Building</name>
    <message>
        <source>cannot construct three-way switch</source>
        <translation>impossible de construire un aiguillage à trois voies</translation>
    </message>
    <message>
        <source>not enough money</source>
        <translation>pas assez d’argent</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>%1, row %2 of the best scores</source>
        <translation>%1, ligne %2 des meilleurs scores</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>The junctions between the towns. Click a junction to lay the chosen rail piece there, or a switch square to flip its switch. The arrow keys move the junction cursor, {lay key} lays the chosen piece there and {flip modifier} with an arrow key flips the switch on that side.</source>
        <translation>Les nœuds entre les villes. Cliquez sur un nœud pour y poser la pièce de rail choisie, ou sur une case d’aiguillage pour basculer son aiguillage. Les touches fléchées déplacent le curseur, {lay key} y pose la pièce choisie et {flip modifier} avec une touche fléchée bascule l’aiguillage de ce côté.</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Train</translation>
    </message>
    <message>
        <source>A train on the board</source>
        <translation>Un train sur le plateau</translation>
    </message>
    <message>
        <source>Crash site</source>
        <translation>Épave</translation>
    </message>
    <message>
        <source>Wreckage that destroys every train running onto it</source>
        <translation>Une épave qui détruit tout train qui s’y engage</translation>
    </message>
    <message>
        <source>Countdown to the next departure. Click to hold the train back for {hold-back cost} money.</source>
        <translation>Compte à rebours jusqu’au prochain départ. Cliquez pour retenir le train, au prix de {hold-back cost} d’argent.</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>A town. Click to make it the next departure; that costs nothing.</source>
        <translation>Une ville. Cliquez pour que le prochain train en parte&#xa0;; c’est gratuit.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Where the chosen piece would be laid. Click to lay it for {piece cost} money.</source>
        <translation>L’endroit où la pièce choisie serait posée. Cliquez pour l’y poser, au prix de {piece cost} d’argent.</translation>
    </message>
    <message>
        <source>The place to beat</source>
        <translation>La place à prendre</translation>
    </message>
    <message>
        <source>The player to beat</source>
        <translation>Le joueur à battre</translation>
    </message>
    <message>
        <source>The score to beat</source>
        <translation>Le score à battre</translation>
    </message>
    <message>
        <source>Your place in the best scores</source>
        <translation>Votre place parmi les meilleurs scores</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Votre score</translation>
    </message>
    <message>
        <source>Your money</source>
        <translation>Votre argent</translation>
    </message>
    <message>
        <source>Rail pieces</source>
        <translation>Pièces de rail</translation>
    </message>
    <message>
        <source>Click a piece to choose it for laying.</source>
        <translation>Cliquez sur une pièce pour la choisir avant de la poser.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Who made Tollivar</source>
        <translation>Qui a créé Tollivar</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>The version of Tollivar</source>
        <translation>La version de Tollivar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause or resume the game</source>
        <translation>Mettre la partie en pause ou la reprendre</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Sound effects on or off</source>
        <translation>Activer ou couper les effets sonores</translation>
    </message>
    <message>
        <source>The month and year of the game</source>
        <translation>Le mois et l’année de la partie</translation>
    </message>
    <message>
        <source>Add Town</source>
        <translation>Autre ville</translation>
    </message>
    <message>
        <source>Opens a new town, for {quick button price} money</source>
        <translation>Ouvre une nouvelle ville, pour {quick button price} d’argent</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Plus vite</translation>
    </message>
    <message>
        <source>Trains run twice as fast, for {quick button price} money</source>
        <translation>Les trains roulent deux fois plus vite, pour {quick button price} d’argent</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Moins vite</translation>
    </message>
    <message>
        <source>Trains run half as fast, for {quick button price} money</source>
        <translation>Les trains roulent deux fois moins vite, pour {quick button price} d’argent</translation>
    </message>
    <message>
        <source>The name your scores are kept under</source>
        <translation>Le nom sous lequel vos scores sont enregistrés</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Start playing</source>
        <translation>Commencer à jouer</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Quit Tollivar</source>
        <translation>Quitter Tollivar</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Show the best scores</source>
        <translation>Afficher les meilleurs scores</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Retour au menu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Open the guide</source>
        <translation>Ouvrir le guide</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>Asks for your name</source>
        <translation>Demande votre nom</translation>
    </message>
    <message>
        <source>Why the game ended</source>
        <translation>Pourquoi la partie s’est terminée</translation>
    </message>
    <message>
        <source>What you did in the game</source>
        <translation>Ce que vous avez fait pendant la partie</translation>
    </message>
    <message>
        <source>New here? Practice is the way to learn: it waits while you build.</source>
        <translation>Nouveau&#xa0;? Apprenez avec l’entraînement&#xa0;: il attend que vous construisiez.</translation>
    </message>
    <message>
        <source>Where a new player starts</source>
        <translation>Par où commencer quand on débute</translation>
    </message>
    <message>
        <source>Place in the best scores</source>
        <translation>Place parmi les meilleurs scores</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Date the score was made</source>
        <translation>Date à laquelle le score a été réalisé</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2 or %3)</source>
        <translation>%1 (%2 ou %3)</translation>
    </message>
    <message>
        <source>%1. Click it, then a junction to lay it there for %2 money.</source>
        <translation>%1. Cliquez dessus, puis sur un nœud pour l’y poser, au prix de %2 d’argent.</translation>
    </message>
    <message>
        <source>%1. It can be bought with %2 money or more; you have %3.</source>
        <translation>%1. Disponible à partir de %2 d’argent&#xa0;; vous en avez %3.</translation>
    </message>
    <message>
        <source>The score</source>
        <translation>Le score</translation>
    </message>
    <message>
        <source>A game that waits paused while you build, and keeps no score. With Shift held, it shows the first hints again</source>
        <translation>Une partie qui attend en pause pendant que vous construisez et qui n’enregistre aucun score. Avec Maj enfoncée, elle réaffiche les premiers conseils</translation>
    </message>
    <message>
        <source>The game has ended</source>
        <translation>La partie est terminée</translation>
    </message>
</context>
<context>
    <name>Crashes</name>
    <message>
        <source>crash #%1</source>
        <translation>accident n°&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Tollivar cannot write to its data folder (%1), so your scores and your name will not be kept after you quit. You can still play as usual.</source>
        <translation>Tollivar ne peut pas écrire dans son dossier de données (%1)&#xa0;: vos scores et votre nom ne seront donc pas conservés après la fermeture du jeu. Vous pouvez quand même jouer normalement.</translation>
    </message>
</context>
<context>
    <name>EndReason</name>
    <message>
        <source>A collision near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Une collision près du nœud de la colonne %1, ligne %2 a emporté le reste de votre argent.</translation>
    </message>
    <message>
        <source>A collision at %1 took the last of your money.</source>
        <translation>Une collision à %1 a emporté le reste de votre argent.</translation>
    </message>
    <message>
        <source>A collision took the last of your money.</source>
        <translation>Une collision a emporté le reste de votre argent.</translation>
    </message>
    <message>
        <source>A wrong train near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Un mauvais train près du nœud de la colonne %1, ligne %2 a emporté le reste de votre argent.</translation>
    </message>
    <message>
        <source>A wrong train at %1 took the last of your money.</source>
        <translation>Un mauvais train à %1 a emporté le reste de votre argent.</translation>
    </message>
    <message>
        <source>A wrong train took the last of your money.</source>
        <translation>Un mauvais train a emporté le reste de votre argent.</translation>
    </message>
    <message>
        <source>A crash into a wreck near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Un train sur une épave près du nœud de la colonne %1, ligne %2 a emporté le reste de votre argent.</translation>
    </message>
    <message>
        <source>A crash into a wreck at %1 took the last of your money.</source>
        <translation>Un train sur une épave à %1 a emporté le reste de votre argent.</translation>
    </message>
    <message>
        <source>A crash into a wreck took the last of your money.</source>
        <translation>Un train sur une épave a emporté le reste de votre argent.</translation>
    </message>
    <message>
        <source>A runaway train that blew up near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Un train fou qui a explosé près du nœud de la colonne %1, ligne %2 a emporté le reste de votre argent.</translation>
    </message>
    <message>
        <source>A runaway train that blew up at %1 took the last of your money.</source>
        <translation>Un train fou qui a explosé à %1 a emporté le reste de votre argent.</translation>
    </message>
    <message>
        <source>A runaway train that blew up took the last of your money.</source>
        <translation>Un train fou qui a explosé a emporté le reste de votre argent.</translation>
    </message>
    <message>
        <source>Holding back the train near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Retenir le train près du nœud de la colonne %1, ligne %2 vous a coûté le reste de votre argent.</translation>
    </message>
    <message>
        <source>Holding back the train at %1 took the last of your money.</source>
        <translation>Retenir le train à %1 vous a coûté le reste de votre argent.</translation>
    </message>
    <message>
        <source>Holding back the train took the last of your money.</source>
        <translation>Retenir le train vous a coûté le reste de votre argent.</translation>
    </message>
    <message>
        <source>Laying rails near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Poser des rails près du nœud de la colonne %1, ligne %2 vous a coûté le reste de votre argent.</translation>
    </message>
    <message>
        <source>Laying rails at %1 took the last of your money.</source>
        <translation>Poser des rails à %1 vous a coûté le reste de votre argent.</translation>
    </message>
    <message>
        <source>Laying rails took the last of your money.</source>
        <translation>Poser des rails vous a coûté le reste de votre argent.</translation>
    </message>
    <message>
        <source>Buying a new town took the last of your money.</source>
        <translation>Acheter une nouvelle ville vous a coûté le reste de votre argent.</translation>
    </message>
    <message>
        <source>Buying faster trains took the last of your money.</source>
        <translation>Accélérer les trains vous a coûté le reste de votre argent.</translation>
    </message>
    <message>
        <source>Buying slower trains took the last of your money.</source>
        <translation>Ralentir les trains vous a coûté le reste de votre argent.</translation>
    </message>
    <message>
        <source>Your money ran out.</source>
        <translation>Vous n’avez plus d’argent.</translation>
    </message>
    <message>
        <source>You closed the main window, which ended the game.</source>
        <translation>Vous avez fermé la fenêtre principale, ce qui a mis fin à la partie.</translation>
    </message>
    <message>
        <source>less than a year played</source>
        <translation>moins d’un an de jeu</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) played</source>
        <translation>
            <numerusform>%n an de jeu</numerusform>
            <numerusform>%n ans de jeu</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 played</source>
        <translation>%1 et %2 de jeu</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score: %1 in a practice game, not entered in the best scores.</source>
        <translation>Votre score&#xa0;: %1 en partie d’entraînement, non inscrit parmi les meilleurs scores.</translation>
    </message>
    <message>
        <source>Your score: %1, place %2 of the best ten.</source>
        <translation>Votre score&#xa0;: %1, n°&#xa0;%2 des dix meilleurs.</translation>
    </message>
    <message>
        <source>Your score: %1, not among the best ten.</source>
        <translation>Votre score&#xa0;: %1, hors des dix meilleurs.</translation>
    </message>
    <message>
        <source>A practice game, so no score was entered. %1</source>
        <translation>Partie d’entraînement&#xa0;: aucun score inscrit. %1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4.</source>
        <translation>%1, %2, %3, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n train(s) delivered</source>
        <translation>
            <numerusform>%n train à bon port</numerusform>
            <numerusform>%n trains à bon port</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong arrival(s)</source>
        <translation>
            <numerusform>%n mauvaise arrivée</numerusform>
            <numerusform>%n mauvaises arrivées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n collision(s)</source>
        <translation>
            <numerusform>%n collision</numerusform>
            <numerusform>%n collisions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrontScreen</name>
    <message>
        <source>Game over. %1</source>
        <translation>Partie terminée. %1</translation>
    </message>
</context>
<context>
    <name>Junction</name>
    <message>
        <source>Junction %1, %2: off the board</source>
        <translation>Nœud %1, %2&#xa0;: hors du plateau</translation>
    </message>
    <message>
        <source>Junction %1, %2: no rails</source>
        <translation>Nœud %1, %2&#xa0;: aucun rail</translation>
    </message>
    <message>
        <source>Junction %1, %2: %3</source>
        <translation>Nœud %1, %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>switch on the top set left</source>
        <translation>aiguillage en haut réglé à gauche</translation>
    </message>
    <message>
        <source>switch on the right set left</source>
        <translation>aiguillage à droite réglé à gauche</translation>
    </message>
    <message>
        <source>switch on the bottom set left</source>
        <translation>aiguillage en bas réglé à gauche</translation>
    </message>
    <message>
        <source>switch on the left set left</source>
        <translation>aiguillage à gauche réglé à gauche</translation>
    </message>
    <message>
        <source>switch on the top set right</source>
        <translation>aiguillage en haut réglé à droite</translation>
    </message>
    <message>
        <source>switch on the right set right</source>
        <translation>aiguillage à droite réglé à droite</translation>
    </message>
    <message>
        <source>switch on the bottom set right</source>
        <translation>aiguillage en bas réglé à droite</translation>
    </message>
    <message>
        <source>switch on the left set right</source>
        <translation>aiguillage à gauche réglé à droite</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>Congratulations! You are #%1 now.</source>
        <translation>Félicitations&#xa0;! Vous êtes maintenant n°&#xa0;%1.</translation>
    </message>
</context>
<context>
    <name>MonthShort</name>
    <message>
        <source>Jan</source>
        <translation>janv</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>févr</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>juil</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>août</translation>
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
        <translation>déc</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>THE RAILWAY PUZZLE</source>
        <translation>LE CASSE-TÊTE FERROVIAIRE</translation>
    </message>
    <message>
        <source>Best Ten</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>PARTIE TERMINÉE</translation>
    </message>
    <message>
        <source>a game by</source>
        <translation>un jeu de</translation>
    </message>
    <message>
        <source>The Tollivar Team</source>
        <translation>l’équipe Tollivar</translation>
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
        <translation>SON</translation>
    </message>
</context>
<context>
    <name>PieceInJunction</name>
    <message>
        <source>straight up-down</source>
        <translation>droite verticale</translation>
    </message>
    <message>
        <source>straight across</source>
        <translation>droite horizontale</translation>
    </message>
    <message>
        <source>curve up-right</source>
        <translation>courbe haut-droite</translation>
    </message>
    <message>
        <source>curve up-left</source>
        <translation>courbe haut-gauche</translation>
    </message>
    <message>
        <source>curve down-right</source>
        <translation>courbe bas-droite</translation>
    </message>
    <message>
        <source>curve down-left</source>
        <translation>courbe bas-gauche</translation>
    </message>
</context>
<context>
    <name>PieceName</name>
    <message>
        <source>Straight rail, top to bottom</source>
        <translation>Ligne droite, de haut en bas</translation>
    </message>
    <message>
        <source>Straight rail, left to right</source>
        <translation>Ligne droite, de gauche à droite</translation>
    </message>
    <message>
        <source>Curve, top to right</source>
        <translation>Courbe, du haut vers la droite</translation>
    </message>
    <message>
        <source>Curve, top to left</source>
        <translation>Courbe, du haut vers la gauche</translation>
    </message>
    <message>
        <source>Curve, bottom to right</source>
        <translation>Courbe, du bas vers la droite</translation>
    </message>
    <message>
        <source>Curve, bottom to left</source>
        <translation>Courbe, du bas vers la gauche</translation>
    </message>
</context>
<context>
    <name>PracticeHints</name>
    <message>
        <source>Click this note or press {lay key}.</source>
        <translation>Cliquez sur ce conseil ou appuyez sur {lay key}.</translation>
    </message>
    <message>
        <source>Hint %1 of %2</source>
        <translation>Conseil %1 sur %2</translation>
    </message>
    <message>
        <source>The town with the countdown sends the next train. A train wears the colour and mark of the town it must reach.</source>
        <translation>La ville qui affiche le compte à rebours envoie le prochain train. Un train porte la couleur et le symbole de la ville qu’il doit rejoindre.</translation>
    </message>
    <message>
        <source>Choose a piece here, then click a junction to lay it there. Each piece costs {piece cost} money.</source>
        <translation>Choisissez une pièce ici, puis cliquez sur un nœud pour l’y poser. Chaque pièce coûte {piece cost} d’argent.</translation>
    </message>
    <message>
        <source>Where two pieces meet at a side of a junction, a switch appears: one branch runs on to the edge, the other stops short. Click where they meet to choose the branch trains take.</source>
        <translation>Là où deux pièces aboutissent au même côté d’un nœud, un aiguillage apparaît&#xa0;: une branche va jusqu’au bord, l’autre s’arrête juste avant. Cliquez là où elles se rejoignent pour choisir la branche que prennent les trains.</translation>
    </message>
    <message>
        <source>Practice note: %1 Enter closes the note.</source>
        <translation>Conseil&#xa0;: %1 Entrée ferme le conseil.</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>Tollivar could not find its own folder, so it shows its built-in pictures and plays no sounds. It found no data folder either, so your scores and your name will not be kept after you quit. You can still play as usual.</source>
        <translation>Tollivar n’a pas trouvé son propre dossier&#xa0;: il affiche donc ses images intégrées et ne joue aucun son. Il n’a pas trouvé de dossier de données non plus&#xa0;: vos scores et votre nom ne seront donc pas conservés après la fermeture du jeu. Vous pouvez quand même jouer normalement.</translation>
    </message>
    <message>
        <source>Tollivar could not find its own folder, so it shows its built-in pictures and plays no sounds. Your scores and your name are kept in %1. You can still play as usual.</source>
        <translation>Tollivar n’a pas trouvé son propre dossier&#xa0;: il affiche donc ses images intégrées et ne joue aucun son. Vos scores et votre nom sont conservés dans %1. Vous pouvez quand même jouer normalement.</translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>Tollivar could not read its table of best scores (%1), so the usual table takes its place. The old file is kept as %1.bad.</source>
        <translation>Tollivar n’a pas pu lire son tableau des meilleurs scores (%1)&#xa0;: le tableau habituel le remplace. L’ancien fichier est conservé sous le nom %1.bad.</translation>
    </message>
    <message>
        <source>Tollivar could not read its table of best scores (%1), and could not keep a copy of it as %1.bad. So that nothing in it is lost, the file stays as it is: you play with the usual table, but scores are not saved until that file is moved away or the disk has room.</source>
        <translation>Tollivar n’a pas pu lire son tableau des meilleurs scores (%1), ni en garder une copie sous le nom %1.bad. Pour que rien ne s’en perde, le fichier reste tel quel&#xa0;: vous jouez avec le tableau habituel, mais les scores ne sont pas enregistrés tant que ce fichier n’a pas été déplacé ou que le disque manque de place.</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>#</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>SingleCopy</name>
    <message>
        <source>Tollivar is already running with the same scores (process %1), but it does not answer. It may be stopped or busy, or run by another user.

This copy does not start, so that the two cannot save over each other&apos;s scores. Once that copy answers again, or has ended, start Tollivar again.

The scores are kept in %2.</source>
        <translation>Tollivar tourne déjà avec les mêmes scores (processus %1), mais il ne répond pas. Il est peut-être arrêté ou occupé, ou lancé par un autre utilisateur.

Cette copie ne démarre pas, pour que les deux ne puissent pas écraser les scores l’une de l’autre. Quand l’autre copie répondra de nouveau, ou se sera fermée, relancez Tollivar.

Les scores sont conservés dans %2.</translation>
    </message>
    <message>
        <source>Another copy of Tollivar holds the same scores, but it does not answer. It may be stopped or busy, or run by another user.

This copy does not start, so that the two cannot save over each other&apos;s scores. Once that copy answers again, or has ended, start Tollivar again.

The scores are kept in %1.</source>
        <translation>Une autre copie de Tollivar utilise les mêmes scores, mais elle ne répond pas. Elle est peut-être arrêtée ou occupée, ou lancée par un autre utilisateur.

Cette copie ne démarre pas, pour que les deux ne puissent pas écraser les scores l’une de l’autre. Quand l’autre copie répondra de nouveau, ou se sera fermée, relancez Tollivar.

Les scores sont conservés dans %1.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>The best scores</source>
        <translation>Les meilleurs scores</translation>
    </message>
    <message>
        <source>Up and Down read the rows</source>
        <translation>Haut et Bas lisent les lignes</translation>
    </message>
    <message>
        <source>Place %1: %2, %3, %4.</source>
        <translation>Place %1&#xa0;: %2, %3, %4.</translation>
    </message>
    <message>
        <source>Laid. %1</source>
        <translation>Posée. %1</translation>
    </message>
    <message>
        <source>Choose a piece first, with 1 to 6.</source>
        <translation>Choisissez d’abord une pièce, avec les touches 1 à 6.</translation>
    </message>
    <message>
        <source>The next train leaves %1.</source>
        <translation>Prochain départ&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Announcements on.</source>
        <translation>Annonces activées.</translation>
    </message>
    <message>
        <source>Announcements off.</source>
        <translation>Annonces désactivées.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>En pause.</translation>
    </message>
    <message>
        <source>Running.</source>
        <translation>En marche.</translation>
    </message>
    <message>
        <source>Sound on.</source>
        <translation>Son activé.</translation>
    </message>
    <message>
        <source>Sound off.</source>
        <translation>Son coupé.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>A practice game: no place in the best scores.</source>
        <translation>Une partie d’entraînement&#xa0;: pas de place parmi les meilleurs scores.</translation>
    </message>
    <message>
        <source>Place %1 in the best scores.</source>
        <translation>Place %1 parmi les meilleurs scores.</translation>
    </message>
    <message>
        <source>Not among the best scores yet.</source>
        <translation>Pas encore parmi les meilleurs scores.</translation>
    </message>
    <message>
        <source>Next train leaves %1, countdown %2.</source>
        <translation>Prochain départ&#xa0;: %1, compte à rebours %2.</translation>
    </message>
    <message>
        <source>a runaway at %1</source>
        <translation>un train fou&#xa0;: %1</translation>
    </message>
    <message>
        <source>the repair train at %1</source>
        <translation>le train de dépannage&#xa0;: %1</translation>
    </message>
    <message>
        <source>for %1 at %2</source>
        <translation>pour %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Money %1, score %2.</source>
        <translation>Argent %1, score %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n train(s) on the board</source>
        <translation>
            <numerusform>%n train sur le plateau</numerusform>
            <numerusform>%n trains sur le plateau</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>game over</source>
        <translation>partie terminée</translation>
    </message>
    <message>
        <source>best scores</source>
        <translation>meilleurs scores</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>menu</translation>
    </message>
    <message>
        <source>The board, the rail pieces and the status of the game</source>
        <translation>Le plateau, les pièces de rail et l’état de la partie</translation>
    </message>
    <message>
        <source>The title picture, or the table of best scores</source>
        <translation>L’image de titre, ou le tableau des meilleurs scores</translation>
    </message>
    <message>
        <source>Your name, the best scores, and the way into the game</source>
        <translation>Votre nom, les meilleurs scores et l’entrée dans le jeu</translation>
    </message>
</context>
</TS>
