<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: bludisko [OPTION]...
Watch a depth-first search find its way through a maze. Without options the
window starts as always; the options fill in its boxes as their arrows would.

  -h, --help                print this help and exit
  -v, --version             print the version and exit
      --size N              maze size, 5 to 20 (default 10)
      --monster ROW,COLUMN  the monster&apos;s cell, each 1 to the size (default 8,8)
      --start ROW,COLUMN    where the search starts, each 1 to the size (default 1,1)
      --walls TEXT          the number of random walls, taken as typed (default 50)
      --speed MS            the delay after each step, 0 to 2000 ms (default 200)
      --draw                build and draw the maze once the window is shown
      --seed N              0 to 4294967295: the same seed and settings give the
                            same maze on every machine
      --export FILE         write the maze to FILE, .png or .pdf, without a window
      --scale K             with a PNG export, every pixel K x K, 1 to 8 (default 1)
      --search KIND         with --export, search first: path or numbered
      --max-entries E       with --export, give up a search after E entries,
                            1 to 9223372036854775807 (default 10000000)
      --steps E             with --search, stop after the E-th entry and write
                            the picture as it stands, 1 to 9223372036854775807
      --trace FILE          write every step of every search to FILE as CSV

Exit status: 0 done, 1 a file or the display could not be used, 2 a bad
option or value, 3 the search reached --max-entries.
</source>
        <translation>Použitie: bludisko [VOĽBA]...
Pozrite sa, ako prehľadávanie do hĺbky hľadá cestu bludiskom. Bez volieb sa
okno spustí ako vždy; voľby vyplnia jeho polia tak, ako by to urobili šípky.

  -h, --help                vypíše tento návod a skončí
  -v, --version             vypíše verziu a skončí
      --size N              rozmer bludiska, 5 až 20 (predvolene 10)
      --monster ROW,COLUMN  políčko netvora, riadok a stĺpec 1 až rozmer (predvolene 8,8)
      --start ROW,COLUMN    začiatok prehľadávania, 1 až rozmer (predvolene 1,1)
      --walls TEXT          počet náhodných stien, presne ako napísaný (predvolene 50)
      --speed MS            čakanie po každom kroku, 0 až 2000 ms (predvolene 200)
      --draw                po zobrazení okna vytvorí a vykreslí bludisko
      --seed N              0 až 4294967295: rovnaké semienko a nastavenia dajú na
                            každom počítači rovnaké bludisko
      --export FILE         zapíše bludisko do súboru FILE, .png alebo .pdf, bez okna
      --scale K             pri PNG je každý bod K x K, 1 až 8 (predvolene 1)
      --search KIND         pri --export najprv hľadá: path (cesta) alebo numbered (číslovanie)
      --max-entries E       pri --export vzdá hľadanie po E vstupoch,
                            1 až 9223372036854775807 (predvolene 10000000)
      --steps E             pri --search zastaví po E-tom vstupe a zapíše
                            obrázok, ako vtedy vyzerá, 1 až 9223372036854775807
      --trace FILE          zapíše každý krok každého hľadania do súboru FILE ako CSV

Návratový kód: 0 hotovo, 1 súbor alebo displej sa nedal použiť, 2 chybná voľba
alebo hodnota, 3 hľadanie dosiahlo --max-entries.
</translation>
    </message>
</context>
</TS>
