<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>About</name>
    <message>
        <source>Tollivar could not find its own folder, so it cannot show its guide.</source>
        <translation>Tollivar nie znalazł własnego folderu, więc nie może pokazać instrukcji.</translation>
    </message>
    <message>
        <source>Tollivar could not open its guide in a browser here. The guide is the page
%1</source>
        <translation>Tollivar nie mógł otworzyć tutaj instrukcji w przeglądarce. Instrukcja to strona
%1</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Money is low: %1.</source>
        <translation>Mało pieniędzy: %1.</translation>
    </message>
    <message>
        <source>Train at %1 held back.</source>
        <translation>Odjazd z %1 opóźniony.</translation>
    </message>
    <message>
        <source>New town: %1.</source>
        <translation>Nowe miasto: %1.</translation>
    </message>
    <message>
        <source>Runaway train stopped at %1.</source>
        <translation>Szalony pociąg zatrzymany w %1.</translation>
    </message>
    <message>
        <source>Repair train back at %1.</source>
        <translation>Pociąg naprawczy wrócił do %1.</translation>
    </message>
    <message>
        <source>Train for %1 has arrived.</source>
        <translation>Pociąg dojechał do %1.</translation>
    </message>
    <message>
        <source>Train for %1 came to %2, the wrong town.</source>
        <translation>Pociąg do %1 trafił do niewłaściwego miasta: %2.</translation>
    </message>
    <message>
        <source>Trains crashed: %1.</source>
        <translation>Zderzenie pociągów: %1.</translation>
    </message>
    <message>
        <source>junction %1, %2</source>
        <translation>węzeł %1, %2</translation>
    </message>
    <message>
        <source>A train ran into the wreck: %1.</source>
        <translation>Pociąg wjechał na wrak: %1.</translation>
    </message>
    <message>
        <source>A train broke down: %1.</source>
        <translation>Pociąg się zepsuł: %1.</translation>
    </message>
    <message>
        <source>Repair train leaves %1.</source>
        <translation>Pociąg naprawczy odjeżdża z %1.</translation>
    </message>
    <message>
        <source>Runaway train leaves %1.</source>
        <translation>Szalony pociąg odjeżdża z %1.</translation>
    </message>
    <message>
        <source>Train for %1 leaves %2.</source>
        <translation>Pociąg do %1 odjeżdża z %2.</translation>
    </message>
</context>
<context>
    <name>Building</name>
    <message>
        <source>cannot construct three-way switch</source>
        <translation>nie można zbudować zwrotnicy trójdrogowej</translation>
    </message>
    <message>
        <source>not enough money</source>
        <translation>za mało pieniędzy</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>%1, row %2 of the best scores</source>
        <translation>%1, wiersz %2 tabeli najlepszych wyników</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>The junctions between the towns. Click a junction to lay the chosen rail piece there, or a switch square to flip its switch. The arrow keys move the junction cursor, {lay key} lays the chosen piece there and {flip modifier} with an arrow key flips the switch on that side.</source>
        <translation>Węzły między miastami. Kliknij węzeł, aby położyć na nim wybrany element toru, albo pole zwrotnicy, aby ją przestawić. Klawisze strzałek przesuwają kursor, {lay key} kładzie w tym miejscu wybrany element, a {flip modifier} ze strzałką przestawia zwrotnicę z tej strony.</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Pociąg</translation>
    </message>
    <message>
        <source>A train on the board</source>
        <translation>Pociąg na planszy</translation>
    </message>
    <message>
        <source>Crash site</source>
        <translation>Wrak</translation>
    </message>
    <message>
        <source>Wreckage that destroys every train running onto it</source>
        <translation>Wrak niszczący każdy pociąg, który na niego wjedzie</translation>
    </message>
    <message>
        <source>Countdown to the next departure. Click to hold the train back for {hold-back cost} money.</source>
        <translation>Odliczanie do następnego odjazdu. Kliknij, aby opóźnić odjazd pociągu; kosztuje to {hold-back cost} pieniędzy.</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Miasto</translation>
    </message>
    <message>
        <source>A town. Click to make it the next departure; that costs nothing.</source>
        <translation>Miasto. Kliknij, aby następny pociąg odjechał stąd; to nic nie kosztuje.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Where the chosen piece would be laid. Click to lay it for {piece cost} money.</source>
        <translation>Miejsce, w którym zostałby położony wybrany element. Kliknij, aby go położyć za {piece cost} pieniędzy.</translation>
    </message>
    <message>
        <source>The place to beat</source>
        <translation>Miejsce do zdobycia</translation>
    </message>
    <message>
        <source>The player to beat</source>
        <translation>Gracz do pokonania</translation>
    </message>
    <message>
        <source>The score to beat</source>
        <translation>Wynik do pobicia</translation>
    </message>
    <message>
        <source>Your place in the best scores</source>
        <translation>Twoje miejsce w tabeli najlepszych wyników</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Twój wynik</translation>
    </message>
    <message>
        <source>Your money</source>
        <translation>Twoje pieniądze</translation>
    </message>
    <message>
        <source>Rail pieces</source>
        <translation>Elementy toru</translation>
    </message>
    <message>
        <source>Click a piece to choose it for laying.</source>
        <translation>Kliknij element, aby wybrać go do ułożenia.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Autorzy</translation>
    </message>
    <message>
        <source>Who made Tollivar</source>
        <translation>Kto stworzył grę Tollivar</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>The version of Tollivar</source>
        <translation>Wersja gry Tollivar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Pause or resume the game</source>
        <translation>Wstrzymaj lub wznów grę</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Sound effects on or off</source>
        <translation>Włącz lub wyłącz efekty dźwiękowe</translation>
    </message>
    <message>
        <source>The month and year of the game</source>
        <translation>Miesiąc i rok gry</translation>
    </message>
    <message>
        <source>Add Town</source>
        <translation>Nowe miasto</translation>
    </message>
    <message>
        <source>Opens a new town, for {quick button price} money</source>
        <translation>Otwiera nowe miasto za {quick button price} pieniędzy</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Szybciej</translation>
    </message>
    <message>
        <source>Trains run twice as fast, for {quick button price} money</source>
        <translation>Pociągi jeżdżą dwa razy szybciej, za {quick button price} pieniędzy</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Wolniej</translation>
    </message>
    <message>
        <source>Trains run half as fast, for {quick button price} money</source>
        <translation>Pociągi jeżdżą dwa razy wolniej, za {quick button price} pieniędzy</translation>
    </message>
    <message>
        <source>The name your scores are kept under</source>
        <translation>Imię, pod którym zapisywane są twoje wyniki</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Graj</translation>
    </message>
    <message>
        <source>Start playing</source>
        <translation>Zacznij grać</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Trening</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Quit Tollivar</source>
        <translation>Zamknij grę Tollivar</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Show the best scores</source>
        <translation>Pokaż najlepsze wyniki</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Powrót do menu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Open the guide</source>
        <translation>Otwórz instrukcję</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Wpisz imię:</translation>
    </message>
    <message>
        <source>Asks for your name</source>
        <translation>Prośba o podanie imienia</translation>
    </message>
    <message>
        <source>Why the game ended</source>
        <translation>Dlaczego gra się skończyła</translation>
    </message>
    <message>
        <source>What you did in the game</source>
        <translation>Liczby z tej gry</translation>
    </message>
    <message>
        <source>New here? Practice is the way to learn: it waits while you build.</source>
        <translation>Dopiero zaczynasz? Ucz się w Treningu: gra czeka, gdy budujesz.</translation>
    </message>
    <message>
        <source>Where a new player starts</source>
        <translation>Wskazówka dla nowych graczy</translation>
    </message>
    <message>
        <source>Place in the best scores</source>
        <translation>Miejsce w tabeli najlepszych wyników</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Date the score was made</source>
        <translation>Data zdobycia wyniku</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2 or %3)</source>
        <translation>%1 (%2 lub %3)</translation>
    </message>
    <message>
        <source>%1. Click it, then a junction to lay it there for %2 money.</source>
        <translation>%1. Kliknij go, a potem węzeł, aby go tam położyć za %2 pieniędzy.</translation>
    </message>
    <message>
        <source>%1. It can be bought with %2 money or more; you have %3.</source>
        <translation>%1. Można z niego skorzystać, mając co najmniej %2 pieniędzy; masz %3.</translation>
    </message>
    <message>
        <source>The score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>A game that waits paused while you build, and keeps no score. With Shift held, it shows the first hints again</source>
        <translation>Gra, która czeka wstrzymana, gdy budujesz, i nie zapisuje wyniku. Z wciśniętym Shiftem ponownie pokazuje pierwsze wskazówki</translation>
    </message>
    <message>
        <source>The game has ended</source>
        <translation>Gra się skończyła</translation>
    </message>
</context>
<context>
    <name>Crashes</name>
    <message>
        <source>crash #%1</source>
        <translation>wrak nr %1</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Tollivar cannot write to its data folder (%1), so your scores and your name will not be kept after you quit. You can still play as usual.</source>
        <translation>Tollivar nie może zapisywać w swoim folderze danych (%1), więc twoje wyniki i imię nie zostaną zachowane po wyjściu z gry. Możesz jednak grać jak zwykle.</translation>
    </message>
</context>
<context>
    <name>EndReason</name>
    <message>
        <source>A collision near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Zderzenie przy węźle w kolumnie %1, rzędzie %2 pochłonęło ostatnie pieniądze.</translation>
    </message>
    <message>
        <source>A collision at %1 took the last of your money.</source>
        <translation>Zderzenie w mieście %1 pochłonęło ostatnie pieniądze.</translation>
    </message>
    <message>
        <source>A collision took the last of your money.</source>
        <translation>Zderzenie pochłonęło ostatnie pieniądze.</translation>
    </message>
    <message>
        <source>A wrong train near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Niewłaściwy pociąg przy węźle w kolumnie %1, rzędzie %2 pochłonął ostatnie pieniądze.</translation>
    </message>
    <message>
        <source>A wrong train at %1 took the last of your money.</source>
        <translation>Niewłaściwy pociąg w mieście %1 pochłonął ostatnie pieniądze.</translation>
    </message>
    <message>
        <source>A wrong train took the last of your money.</source>
        <translation>Niewłaściwy pociąg pochłonął ostatnie pieniądze.</translation>
    </message>
    <message>
        <source>A crash into a wreck near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Wjazd na wrak przy węźle w kolumnie %1, rzędzie %2 pochłonął ostatnie pieniądze.</translation>
    </message>
    <message>
        <source>A crash into a wreck at %1 took the last of your money.</source>
        <translation>Wjazd na wrak w mieście %1 pochłonął ostatnie pieniądze.</translation>
    </message>
    <message>
        <source>A crash into a wreck took the last of your money.</source>
        <translation>Wjazd na wrak pochłonął ostatnie pieniądze.</translation>
    </message>
    <message>
        <source>A runaway train that blew up near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Wybuch szalonego pociągu przy węźle w kolumnie %1, rzędzie %2 pochłonął ostatnie pieniądze.</translation>
    </message>
    <message>
        <source>A runaway train that blew up at %1 took the last of your money.</source>
        <translation>Wybuch szalonego pociągu w mieście %1 pochłonął ostatnie pieniądze.</translation>
    </message>
    <message>
        <source>A runaway train that blew up took the last of your money.</source>
        <translation>Wybuch szalonego pociągu pochłonął ostatnie pieniądze.</translation>
    </message>
    <message>
        <source>Holding back the train near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Opóźnienie odjazdu pociągu przy węźle w kolumnie %1, rzędzie %2 pochłonęło ostatnie pieniądze.</translation>
    </message>
    <message>
        <source>Holding back the train at %1 took the last of your money.</source>
        <translation>Opóźnienie odjazdu pociągu w mieście %1 pochłonęło ostatnie pieniądze.</translation>
    </message>
    <message>
        <source>Holding back the train took the last of your money.</source>
        <translation>Opóźnienie odjazdu pociągu pochłonęło ostatnie pieniądze.</translation>
    </message>
    <message>
        <source>Laying rails near the junction in column %1, row %2 took the last of your money.</source>
        <translation>Układanie torów przy węźle w kolumnie %1, rzędzie %2 pochłonęło ostatnie pieniądze.</translation>
    </message>
    <message>
        <source>Laying rails at %1 took the last of your money.</source>
        <translation>Układanie torów w mieście %1 pochłonęło ostatnie pieniądze.</translation>
    </message>
    <message>
        <source>Laying rails took the last of your money.</source>
        <translation>Układanie torów pochłonęło ostatnie pieniądze.</translation>
    </message>
    <message>
        <source>Buying a new town took the last of your money.</source>
        <translation>Kupno nowego miasta pochłonęło ostatnie pieniądze.</translation>
    </message>
    <message>
        <source>Buying faster trains took the last of your money.</source>
        <translation>Kupno szybszych pociągów pochłonęło ostatnie pieniądze.</translation>
    </message>
    <message>
        <source>Buying slower trains took the last of your money.</source>
        <translation>Kupno wolniejszych pociągów pochłonęło ostatnie pieniądze.</translation>
    </message>
    <message>
        <source>Your money ran out.</source>
        <translation>Skończyły ci się pieniądze.</translation>
    </message>
    <message>
        <source>You closed the main window, which ended the game.</source>
        <translation>Zamknięcie głównego okna zakończyło grę.</translation>
    </message>
    <message>
        <source>less than a year played</source>
        <translation>mniej niż rok gry</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) played</source>
        <translation>
            <numerusform>%n rok gry</numerusform>
            <numerusform>%n lata gry</numerusform>
            <numerusform>%n lat gry</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 played</source>
        <translation>%1 i %2 gry</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n rok</numerusform>
            <numerusform>%n lata</numerusform>
            <numerusform>%n lat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n miesiąc</numerusform>
            <numerusform>%n miesiące</numerusform>
            <numerusform>%n miesięcy</numerusform>
        </translation>
    </message>
    <message>
        <source>Your score: %1 in a practice game, not entered in the best scores.</source>
        <translation>Twój wynik: %1 w grze treningowej, niewpisany do najlepszych wyników.</translation>
    </message>
    <message>
        <source>Your score: %1, place %2 of the best ten.</source>
        <translation>Twój wynik: %1, %2. miejsce w najlepszej dziesiątce.</translation>
    </message>
    <message>
        <source>Your score: %1, not among the best ten.</source>
        <translation>Twój wynik: %1, poza najlepszą dziesiątką.</translation>
    </message>
    <message>
        <source>A practice game, so no score was entered. %1</source>
        <translation>Gra treningowa, więc wynik nie został wpisany. %1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4.</source>
        <translation>%1, %2, %3, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n train(s) delivered</source>
        <translation>
            <numerusform>%n dowieziony pociąg</numerusform>
            <numerusform>%n dowiezione pociągi</numerusform>
            <numerusform>%n dowiezionych pociągów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong arrival(s)</source>
        <translation>
            <numerusform>%n błędny przyjazd</numerusform>
            <numerusform>%n błędne przyjazdy</numerusform>
            <numerusform>%n błędnych przyjazdów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n collision(s)</source>
        <translation>
            <numerusform>%n zderzenie</numerusform>
            <numerusform>%n zderzenia</numerusform>
            <numerusform>%n zderzeń</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrontScreen</name>
    <message>
        <source>Game over. %1</source>
        <translation>Koniec gry. %1</translation>
    </message>
</context>
<context>
    <name>Junction</name>
    <message>
        <source>Junction %1, %2: off the board</source>
        <translation>Węzeł %1, %2: poza planszą</translation>
    </message>
    <message>
        <source>Junction %1, %2: no rails</source>
        <translation>Węzeł %1, %2: brak torów</translation>
    </message>
    <message>
        <source>Junction %1, %2: %3</source>
        <translation>Węzeł %1, %2: %3</translation>
    </message>
    <message>
        <source>switch on the top set left</source>
        <translation>zwrotnica u góry ustawiona w lewo</translation>
    </message>
    <message>
        <source>switch on the right set left</source>
        <translation>zwrotnica z prawej ustawiona w lewo</translation>
    </message>
    <message>
        <source>switch on the bottom set left</source>
        <translation>zwrotnica u dołu ustawiona w lewo</translation>
    </message>
    <message>
        <source>switch on the left set left</source>
        <translation>zwrotnica z lewej ustawiona w lewo</translation>
    </message>
    <message>
        <source>switch on the top set right</source>
        <translation>zwrotnica u góry ustawiona w prawo</translation>
    </message>
    <message>
        <source>switch on the right set right</source>
        <translation>zwrotnica z prawej ustawiona w prawo</translation>
    </message>
    <message>
        <source>switch on the bottom set right</source>
        <translation>zwrotnica u dołu ustawiona w prawo</translation>
    </message>
    <message>
        <source>switch on the left set right</source>
        <translation>zwrotnica z lewej ustawiona w prawo</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>Congratulations! You are #%1 now.</source>
        <translation>Gratulacje! Jesteś teraz na %1. miejscu.</translation>
    </message>
</context>
<context>
    <name>MonthShort</name>
    <message>
        <source>Jan</source>
        <translation>sty</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>lut</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>kwi</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maj</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>cze</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>lip</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>wrz</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>paź</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>lis</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>gru</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>THE RAILWAY PUZZLE</source>
        <translation>KOLEJOWA ŁAMIGŁÓWKA</translation>
    </message>
    <message>
        <source>Best Ten</source>
        <translation>Najlepsza dziesiątka</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>KONIEC GRY</translation>
    </message>
    <message>
        <source>a game by</source>
        <translation>gra autorstwa</translation>
    </message>
    <message>
        <source>The Tollivar Team</source>
        <translation>zespołu Tollivar</translation>
    </message>
    <message>
        <source>VERSION 1.0</source>
        <translation>WERSJA 1.0</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUZA</translation>
    </message>
    <message>
        <source>SOUND</source>
        <translation>DŹWIĘK</translation>
    </message>
</context>
<context>
    <name>PieceInJunction</name>
    <message>
        <source>straight up-down</source>
        <translation>prosty pionowy</translation>
    </message>
    <message>
        <source>straight across</source>
        <translation>prosty poziomy</translation>
    </message>
    <message>
        <source>curve up-right</source>
        <translation>łuk góra-prawo</translation>
    </message>
    <message>
        <source>curve up-left</source>
        <translation>łuk góra-lewo</translation>
    </message>
    <message>
        <source>curve down-right</source>
        <translation>łuk dół-prawo</translation>
    </message>
    <message>
        <source>curve down-left</source>
        <translation>łuk dół-lewo</translation>
    </message>
</context>
<context>
    <name>PieceName</name>
    <message>
        <source>Straight rail, top to bottom</source>
        <translation>Prosty tor, z góry na dół</translation>
    </message>
    <message>
        <source>Straight rail, left to right</source>
        <translation>Prosty tor, z lewej na prawo</translation>
    </message>
    <message>
        <source>Curve, top to right</source>
        <translation>Łuk, z góry w prawo</translation>
    </message>
    <message>
        <source>Curve, top to left</source>
        <translation>Łuk, z góry w lewo</translation>
    </message>
    <message>
        <source>Curve, bottom to right</source>
        <translation>Łuk, z dołu w prawo</translation>
    </message>
    <message>
        <source>Curve, bottom to left</source>
        <translation>Łuk, z dołu w lewo</translation>
    </message>
</context>
<context>
    <name>PracticeHints</name>
    <message>
        <source>Click this note or press {lay key}.</source>
        <translation>Kliknij tę wskazówkę albo naciśnij {lay key}.</translation>
    </message>
    <message>
        <source>Hint %1 of %2</source>
        <translation>Wskazówka %1 z %2</translation>
    </message>
    <message>
        <source>The town with the countdown sends the next train. A train wears the colour and mark of the town it must reach.</source>
        <translation>Miasto z odliczaniem wysyła następny pociąg. Każdy pociąg ma kolor i znak miasta, do którego musi dojechać.</translation>
    </message>
    <message>
        <source>Choose a piece here, then click a junction to lay it there. Each piece costs {piece cost} money.</source>
        <translation>Wybierz tu element, a potem kliknij węzeł, aby go tam położyć. Każdy element kosztuje {piece cost} pieniędzy.</translation>
    </message>
    <message>
        <source>Where two pieces meet at a side of a junction, a switch appears: one branch runs on to the edge, the other stops short. Click where they meet to choose the branch trains take.</source>
        <translation>Tam, gdzie dwa elementy schodzą się przy boku węzła, pojawia się zwrotnica: jeden tor biegnie aż do krawędzi, drugi urywa się tuż przed nią. Kliknij miejsce, w którym się schodzą, aby wybrać tor, którym pojadą pociągi.</translation>
    </message>
    <message>
        <source>Practice note: %1 Enter closes the note.</source>
        <translation>Wskazówka: %1 Enter zamyka wskazówkę.</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>Tollivar could not find its own folder, so it shows its built-in pictures and plays no sounds. It found no data folder either, so your scores and your name will not be kept after you quit. You can still play as usual.</source>
        <translation>Tollivar nie znalazł własnego folderu, więc pokazuje wbudowane obrazki i nie odtwarza dźwięków. Nie znalazł też folderu danych, więc twoje wyniki i imię nie zostaną zachowane po wyjściu z gry. Możesz jednak grać jak zwykle.</translation>
    </message>
    <message>
        <source>Tollivar could not find its own folder, so it shows its built-in pictures and plays no sounds. Your scores and your name are kept in %1. You can still play as usual.</source>
        <translation>Tollivar nie znalazł własnego folderu, więc pokazuje wbudowane obrazki i nie odtwarza dźwięków. Twoje wyniki i imię są przechowywane w %1. Możesz jednak grać jak zwykle.</translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>Tollivar could not read its table of best scores (%1), so the usual table takes its place. The old file is kept as %1.bad.</source>
        <translation>Tollivar nie mógł odczytać tabeli najlepszych wyników (%1), więc zastępuje ją tabela początkowa. Stary plik zachowano jako %1.bad.</translation>
    </message>
    <message>
        <source>Tollivar could not read its table of best scores (%1), and could not keep a copy of it as %1.bad. So that nothing in it is lost, the file stays as it is: you play with the usual table, but scores are not saved until that file is moved away or the disk has room.</source>
        <translation>Tollivar nie mógł odczytać tabeli najlepszych wyników (%1) ani zachować jej kopii jako %1.bad. Aby nic z niej nie przepadło, plik pozostaje bez zmian: grasz z tabelą początkową, ale wyniki nie są zapisywane, dopóki ten plik nie zostanie przeniesiony albo na dysku nie zwolni się miejsce.</translation>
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
        <translation>Imię</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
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
        <translation>Tollivar już działa z tymi samymi wynikami (proces %1), ale nie odpowiada. Może być zatrzymany lub zajęty albo uruchomiony przez innego użytkownika.

Ta kopia się nie uruchamia, aby obie nie nadpisały sobie nawzajem wyników. Gdy tamta kopia znowu zacznie odpowiadać albo się zakończy, uruchom Tollivar ponownie.

Wyniki są przechowywane w %2.</translation>
    </message>
    <message>
        <source>Another copy of Tollivar holds the same scores, but it does not answer. It may be stopped or busy, or run by another user.

This copy does not start, so that the two cannot save over each other&apos;s scores. Once that copy answers again, or has ended, start Tollivar again.

The scores are kept in %1.</source>
        <translation>Inna kopia gry Tollivar korzysta z tych samych wyników, ale nie odpowiada. Może być zatrzymana lub zajęta albo uruchomiona przez innego użytkownika.

Ta kopia się nie uruchamia, aby obie nie nadpisały sobie nawzajem wyników. Gdy tamta kopia znowu zacznie odpowiadać albo się zakończy, uruchom Tollivar ponownie.

Wyniki są przechowywane w %1.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>The best scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Up and Down read the rows</source>
        <translation>Góra i Dół odczytują wiersze</translation>
    </message>
    <message>
        <source>Place %1: %2, %3, %4.</source>
        <translation>Miejsce %1: %2, %3, %4.</translation>
    </message>
    <message>
        <source>Laid. %1</source>
        <translation>Położono. %1</translation>
    </message>
    <message>
        <source>Choose a piece first, with 1 to 6.</source>
        <translation>Najpierw wybierz element, klawiszami od 1 do 6.</translation>
    </message>
    <message>
        <source>The next train leaves %1.</source>
        <translation>Następny pociąg odjedzie z %1.</translation>
    </message>
    <message>
        <source>Announcements on.</source>
        <translation>Komentarz włączony.</translation>
    </message>
    <message>
        <source>Announcements off.</source>
        <translation>Komentarz wyłączony.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Gra wstrzymana.</translation>
    </message>
    <message>
        <source>Running.</source>
        <translation>Gra trwa.</translation>
    </message>
    <message>
        <source>Sound on.</source>
        <translation>Dźwięk włączony.</translation>
    </message>
    <message>
        <source>Sound off.</source>
        <translation>Dźwięk wyłączony.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>A practice game: no place in the best scores.</source>
        <translation>Gra treningowa: bez miejsca w tabeli najlepszych wyników.</translation>
    </message>
    <message>
        <source>Place %1 in the best scores.</source>
        <translation>Miejsce %1 w tabeli najlepszych wyników.</translation>
    </message>
    <message>
        <source>Not among the best scores yet.</source>
        <translation>Jeszcze poza tabelą najlepszych wyników.</translation>
    </message>
    <message>
        <source>Next train leaves %1, countdown %2.</source>
        <translation>Następny pociąg odjedzie z %1, odliczanie %2.</translation>
    </message>
    <message>
        <source>a runaway at %1</source>
        <translation>szalony pociąg: %1</translation>
    </message>
    <message>
        <source>the repair train at %1</source>
        <translation>pociąg naprawczy: %1</translation>
    </message>
    <message>
        <source>for %1 at %2</source>
        <translation>do %1: %2</translation>
    </message>
    <message>
        <source>Money %1, score %2.</source>
        <translation>Pieniądze %1, wynik %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n train(s) on the board</source>
        <translation>
            <numerusform>%n pociąg na planszy</numerusform>
            <numerusform>%n pociągi na planszy</numerusform>
            <numerusform>%n pociągów na planszy</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>game over</source>
        <translation>koniec gry</translation>
    </message>
    <message>
        <source>best scores</source>
        <translation>najlepsze wyniki</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>menu</translation>
    </message>
    <message>
        <source>The board, the rail pieces and the status of the game</source>
        <translation>Plansza, elementy toru i stan gry</translation>
    </message>
    <message>
        <source>The title picture, or the table of best scores</source>
        <translation>Obraz tytułowy albo tabela najlepszych wyników</translation>
    </message>
    <message>
        <source>Your name, the best scores, and the way into the game</source>
        <translation>Twoje imię, najlepsze wyniki i wejście do gry</translation>
    </message>
</context>
</TS>
