<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>checkreport</name>
    <message>
        <location filename="../checkreport.cpp" line="39"/>
        <source>not tried</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../checkreport.cpp" line="54"/>
        <source>The routine opened 1 box (message boxes or other dialogs); it was answered with the default button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../checkreport.cpp" line="57"/>
        <source>The routine opened %1 boxes (message boxes or other dialogs); each was answered with the default button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../checkreport.cpp" line="60"/>
        <source>The routine opened %1 boxes (message boxes or other dialogs); %2 of them were answered with the default button.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>checktable</name>
    <message>
        <location filename="../checktable.cpp" line="21"/>
        <source>disks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../checktable.cpp" line="22"/>
        <source>lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../checktable.cpp" line="23"/>
        <source>moves shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../checktable.cpp" line="24"/>
        <source>verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../checktable.cpp" line="44"/>
        <source>usage: check-exercise [--disks N] [--json] [--junit FILE] (N from 0 to 10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../checktable.cpp" line="71"/>
        <source>%1 to %2 disks: not tried</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../checktable.cpp" line="83"/>
        <source>The count is right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../checktable.cpp" line="84"/>
        <source>Every count is right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../checktable.cpp" line="87"/>
        <source>First fault: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../checktable.cpp" line="92"/>
        <source>See it step by step: show-exercise --disks %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>exercisecheck</name>
    <message>
        <location filename="../exercisecheck.cpp" line="24"/>
        <source>%1 disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="24"/>
        <source>%1 disks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="29"/>
        <source>%1 line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="29"/>
        <source>%1 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="34"/>
        <source>%1 move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="34"/>
        <source>%1 moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="113"/>
        <source>from, to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="113"/>
        <source>from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="115"/>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="132"/>
        <source>no return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="133"/>
        <source>%1: Start did not return within %2 s (a loop that never ends?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="137"/>
        <source>crashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="138"/>
        <source>%1: the routine crashed the program (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="143"/>
        <source>%1: the routine called itself without end (Stack overflow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="147"/>
        <source>%1: the routine added lines without end (Out of memory)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="148"/>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="149"/>
        <source>%1: Start ended in the error &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="159"/>
        <source>%1, line %2 &apos;%3&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="164"/>
        <location filename="../exercisecheck.cpp" line="168"/>
        <location filename="../exercisecheck.cpp" line="175"/>
        <location filename="../exercisecheck.cpp" line="180"/>
        <location filename="../exercisecheck.cpp" line="194"/>
        <location filename="../exercisecheck.cpp" line="200"/>
        <location filename="../exercisecheck.cpp" line="210"/>
        <source>wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="165"/>
        <source>%1: names no move (two of the rods Q, Z, H, from and to)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="169"/>
        <source>%1: a disk cannot move from %2 onto %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="176"/>
        <source>%1: there is no disk on %2 to move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="181"/>
        <source>%1: disk %2 cannot go onto the smaller disk %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="195"/>
        <source>%1: the list holds %2, but the tower needs %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="202"/>
        <source>%1: after the last line disk %2 is still on %3, not on Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="204"/>
        <source>%1: after the last line disks %2 are still on %3, not on Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="211"/>
        <source>%1: &quot;Anzahl der Züge&quot; shows &quot;%2&quot;, but the list holds %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="213"/>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
