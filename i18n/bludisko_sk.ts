<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>CommandLine</name>
    <message>
        <source>…&apos; (%1 characters)</source>
        <translation>…&apos; (%1 znakov)</translation>
    </message>
    <message>
        <source>unexpected argument %1: bludisko takes options only</source>
        <translation>nečakaný argument %1: bludisko berie iba voľby</translation>
    </message>
    <message>
        <source>--%1: %2 is not a whole number from %3 to %4</source>
        <translation>--%1: %2 nie je celé číslo od %3 do %4</translation>
    </message>
    <message>
        <source>--search: %1 is neither &apos;path&apos; nor &apos;numbered&apos;</source>
        <translation>--search: %1 nie je ani &apos;path&apos;, ani &apos;numbered&apos;</translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <translation>--%1 potrebuje názov súboru</translation>
    </message>
    <message>
        <source>--%1 works only with --export</source>
        <translation>--%1 funguje iba s --export</translation>
    </message>
    <message>
        <source>--steps works only with --search</source>
        <translation>--steps funguje iba s --search</translation>
    </message>
    <message>
        <source>cannot write %1: the name must end in .png or .pdf</source>
        <translation>nedá sa zapísať %1: názov musí končiť na .png alebo .pdf</translation>
    </message>
    <message>
        <source>--scale: a PDF page has no scale; it takes a PNG export only</source>
        <translation>--scale: strana PDF nemá mierku; platí iba pre export do PNG</translation>
    </message>
    <message>
        <source>--size cannot go with --maze: the maze file gives the size</source>
        <translation>--size nejde s --maze: rozmer dáva súbor bludiska</translation>
    </message>
    <message>
        <source>--%1 and --%2 name the same file %3</source>
        <translation>--%1 a --%2 menujú ten istý súbor %3</translation>
    </message>
    <message>
        <source>--%1: %2 is not ROW,COLUMN with both from 1 to %3 (the size)</source>
        <translation>--%1: %2 nie je RIADOK,STĹPEC, oba od 1 do %3 (rozmer)</translation>
    </message>
    <message>
        <source>--walls: %1 is not a valid integer value</source>
        <translation>--walls: %1 nie je platné celé číslo</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>neznáma voľba %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 potrebuje hodnotu</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text, and a file name must be</source>
        <translation>%1 nie je text v UTF-8, a názov súboru ním musí byť</translation>
    </message>
    <message>
        <source>%1:%2:%3: %4</source>
        <translation>%1:%2:%3: %4</translation>
    </message>
    <message>
        <source>Usage: bludisko [OPTION]...
Watch a depth-first search find its way through a maze. Without options the
window starts as always; the options fill in its boxes as their arrows would.
An option given more than once counts as given last.

  -h, --help                print this help and exit
  -v, --version             print the version and exit
      --size N              maze size, %1 to %2 (default %3)
      --monster ROW,COLUMN  the monster&apos;s cell, each 1 to the size (default %4)
      --start ROW,COLUMN    where the search starts, each 1 to the size
                            (default %5)
      --walls TEXT          the number of random walls, taken as typed
                            (default %6)
      --speed MS            delay after each step, 0 to %7 ms (default %8)
      --draw                build and draw the maze once the window is shown
      --seed N              0 to 4294967295: the same seed and settings give the
                            same maze on every machine
      --maze FILE           open the maze in FILE instead of building one; its
                            size and monster are the file&apos;s, --monster moves it
      --save-maze FILE      write the maze to FILE as text, without a window
      --export FILE         write the maze to FILE, .png or .pdf, without a
                            window
      --scale K             with a PNG export, every pixel K x K, 1 to %9
                            (default %10)
      --search KIND         with --export, search first: path or numbered
      --max-entries E       with --export, give up a search after E entries,
                            1 to 9223372036854775807 (default %11)
      --steps E             with --search, stop after the E-th entry and write
                            the picture as it stands, 1 to 9223372036854775807
      --trace FILE          write every step of every search to FILE as CSV

A value follows its option as the next argument or after &apos;=&apos; (--size=12).
Short options are not grouped (-hv) and long ones not abbreviated (--he).
Exit status: 0 done, 1 a file or the display could not be used, 2 a bad
option, value or maze file, 3 the search reached --max-entries.
</source>
        <translation>Použitie: bludisko [VOĽBA]...
Pozrite sa, ako prehľadávanie do hĺbky hľadá cestu bludiskom. Bez volieb sa
okno spustí ako vždy; voľby vyplnia jeho polia tak, ako by to urobili šípky.
Voľba zadaná viackrát platí tak, ako bola zadaná naposledy.

  -h, --help                vypíše tento návod a skončí
  -v, --version             vypíše verziu a skončí
      --size N              rozmer bludiska, %1 až %2 (predvolene %3)
      --monster ROW,COLUMN  políčko netvora, riadok a stĺpec 1 až rozmer
                            (predvolene %4)
      --start ROW,COLUMN    začiatok prehľadávania, 1 až rozmer (predvolene %5)
      --walls TEXT          počet náhodných stien, presne ako napísaný
                            (predvolene %6)
      --speed MS            čakanie po kroku, 0 až %7 ms (predvolene %8)
      --draw                po zobrazení okna vytvorí a vykreslí bludisko
      --seed N              0 až 4294967295: rovnaké semienko a nastavenia dajú
                            na každom počítači rovnaké bludisko
      --maze FILE           otvorí bludisko zo súboru FILE namiesto vytvorenia;
                            rozmer a netvor sú zo súboru, --monster ho presunie
      --save-maze FILE      zapíše bludisko do súboru FILE ako text, bez okna
      --export FILE         zapíše bludisko do súboru FILE, .png alebo .pdf,
                            bez okna
      --scale K             pri PNG je každý bod K x K, 1 až %9 (predvolene %10)
      --search KIND         pri --export najprv hľadá: path (cesta) alebo
                            numbered (číslovanie)
      --max-entries E       pri --export vzdá hľadanie po E vstupoch,
                            1 až 9223372036854775807 (predvolene %11)
      --steps E             pri --search zastaví po E-tom vstupe a zapíše
                            obrázok, ako vtedy vyzerá, 1 až 9223372036854775807
      --trace FILE          zapíše každý krok každého hľadania do súboru FILE
                            ako CSV

Hodnota nasleduje za voľbou ako ďalší argument alebo za &apos;=&apos; (--size=12).
Krátke voľby sa nespájajú (-hv) a dlhé sa neskracujú (--he).
Návratový kód: 0 hotovo, 1 súbor alebo displej sa nedal použiť, 2 chybná voľba,
hodnota alebo súbor bludiska, 3 hľadanie dosiahlo --max-entries.
</translation>
    </message>
    <message>
        <source>not a maze file: its first line must be &apos;bludisko maze 1&apos;</source>
        <translation>nie je súbor bludiska: prvý riadok musí byť &apos;bludisko maze 1&apos;</translation>
    </message>
    <message>
        <source>a maze file of a version this program does not read (it reads 1)</source>
        <translation>súbor bludiska vo verzii, ktorú tento program nečíta (číta verziu 1)</translation>
    </message>
    <message>
        <source>not a maze file: longer than 65536 bytes</source>
        <translation>nie je súbor bludiska: dlhší ako 65536 bajtov</translation>
    </message>
    <message>
        <source>a character that has no place in a maze file</source>
        <translation>znak, ktorý do súboru bludiska nepatrí</translation>
    </message>
    <message>
        <source>the top border must be N cells wide, &apos;+--&apos; each and a last &apos;+&apos;, N from 5 to 20</source>
        <translation>horný okraj musí mať N políčok, každé &apos;+--&apos;, a na konci &apos;+&apos;, N od 5 do 20</translation>
    </message>
    <message>
        <source>the line ends early: every line of the maze is 3N + 1 characters long</source>
        <translation>riadok končí priskoro: každý riadok bludiska má 3N + 1 znakov</translation>
    </message>
    <message>
        <source>the line goes on past the maze&apos;s right border</source>
        <translation>riadok pokračuje za pravým okrajom bludiska</translation>
    </message>
    <message>
        <source>&apos;+&apos; expected: a corner</source>
        <translation>čaká sa &apos;+&apos;: roh</translation>
    </message>
    <message>
        <source>&apos;--&apos; or two spaces expected: a wall between two rows, or none</source>
        <translation>čaká sa &apos;--&apos; alebo dve medzery: stena medzi dvoma riadkami, alebo žiadna</translation>
    </message>
    <message>
        <source>&apos;|&apos; or a space expected: a wall between two cells, or none</source>
        <translation>čaká sa &apos;|&apos; alebo medzera: stena medzi dvoma políčkami, alebo žiadna</translation>
    </message>
    <message>
        <source>a cell holds spaces, or &apos;M&apos; for the monster</source>
        <translation>v políčku sú medzery, alebo &apos;M&apos; pre netvora</translation>
    </message>
    <message>
        <source>the border is open here; it must be walled all round</source>
        <translation>okraj je tu otvorený; musí byť zo všetkých strán zamurovaný</translation>
    </message>
    <message>
        <source>the file ends before the maze: N cells need 2N + 1 lines</source>
        <translation>súbor končí pred koncom bludiska: N políčok potrebuje 2N + 1 riadkov</translation>
    </message>
    <message>
        <source>text after the maze&apos;s last line</source>
        <translation>text za posledným riadkom bludiska</translation>
    </message>
    <message>
        <source>the maze has no monster &apos;M&apos;</source>
        <translation>bludisko nemá netvora &apos;M&apos;</translation>
    </message>
    <message>
        <source>a second monster &apos;M&apos;; a maze has one</source>
        <translation>druhý netvor &apos;M&apos;; bludisko má jedného</translation>
    </message>
    <message>
        <source>bludisko: %1</source>
        <translation>bludisko: %1</translation>
    </message>
    <message>
        <source>the search made %1 entries without ending; no picture is written (--max-entries lets it run longer; --steps %1 writes the picture at that step)</source>
        <translation>hľadanie urobilo %1 vstupov a neskončilo; obrázok sa nezapíše (s --max-entries bude hľadať dlhšie; --steps %1 zapíše obrázok v tom kroku)</translation>
    </message>
    <message>
        <source>stopped at step %1</source>
        <translation>zastavené v kroku %1</translation>
    </message>
    <message>
        <source>bludisko: stopped by signal %1 after %2 entries; no picture is written</source>
        <translation>bludisko: zastavené signálom %1 po %2 vstupoch; obrázok sa nezapíše</translation>
    </message>
    <message>
        <source>Try &apos;bludisko --help&apos;.</source>
        <translation>Skúste &apos;bludisko --help&apos;.</translation>
    </message>
    <message>
        <source>cannot open display &apos;%1&apos;</source>
        <translation>nedá sa otvoriť displej &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file</source>
        <translation>&apos;%1&apos; nie je obyčajný súbor</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: the folder &apos;%2&apos; does not exist</source>
        <translation>nedá sa zapísať &apos;%1&apos;: priečinok &apos;%2&apos; neexistuje</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: it is this program itself</source>
        <translation>nedá sa zapísať &apos;%1&apos;: je to sám tento program</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>nedá sa zapísať &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>nedá sa prečítať &apos;%1&apos;: %2</translation>
    </message>
</context>
</TS>
