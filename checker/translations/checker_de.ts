<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>checkreport</name>
    <message>
        <location filename="../checkreport.cpp" line="39"/>
        <source>not tried</source>
        <translation>nicht versucht</translation>
    </message>
    <message>
        <location filename="../checkreport.cpp" line="54"/>
        <source>The routine opened 1 box (message boxes or other dialogs); it was answered with the default button.</source>
        <translation>Die Routine hat 1 Fenster geöffnet (Meldungsfenster oder andere Dialoge); es wurde mit seiner Standardschaltfläche beantwortet.</translation>
    </message>
    <message>
        <location filename="../checkreport.cpp" line="57"/>
        <source>The routine opened %1 boxes (message boxes or other dialogs); each was answered with the default button.</source>
        <translation>Die Routine hat %1 Fenster geöffnet (Meldungsfenster oder andere Dialoge); jedes wurde mit seiner Standardschaltfläche beantwortet.</translation>
    </message>
    <message>
        <location filename="../checkreport.cpp" line="60"/>
        <source>The routine opened %1 boxes (message boxes or other dialogs); %2 of them were answered with the default button.</source>
        <translation>Die Routine hat %1 Fenster geöffnet (Meldungsfenster oder andere Dialoge); %2 davon wurden mit ihrer Standardschaltfläche beantwortet.</translation>
    </message>
</context>
<context>
    <name>checktable</name>
    <message>
        <location filename="../checktable.cpp" line="21"/>
        <source>disks</source>
        <translation>Scheiben</translation>
    </message>
    <message>
        <location filename="../checktable.cpp" line="22"/>
        <source>lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <location filename="../checktable.cpp" line="23"/>
        <source>moves shown</source>
        <translation>Züge angezeigt</translation>
    </message>
    <message>
        <location filename="../checktable.cpp" line="24"/>
        <source>verdict</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <location filename="../checktable.cpp" line="44"/>
        <source>usage: check-exercise [--disks N] [--json] [--junit FILE] (N from 0 to 10)</source>
        <translation>Aufruf: check-exercise [--disks N] [--json] [--junit DATEI] (N von 0 bis 10)</translation>
    </message>
    <message>
        <location filename="../checktable.cpp" line="71"/>
        <source>%1 to %2 disks: not tried</source>
        <translation>%1 bis %2 Scheiben: nicht versucht</translation>
    </message>
    <message>
        <location filename="../checktable.cpp" line="83"/>
        <source>The count is right.</source>
        <translation>Die Anzahl ist richtig.</translation>
    </message>
    <message>
        <location filename="../checktable.cpp" line="84"/>
        <source>Every count is right.</source>
        <translation>Jede Anzahl ist richtig.</translation>
    </message>
    <message>
        <location filename="../checktable.cpp" line="87"/>
        <source>First fault: %1</source>
        <translation>Erster Fehler: %1</translation>
    </message>
    <message>
        <location filename="../checktable.cpp" line="92"/>
        <source>See it step by step: show-exercise --disks %1</source>
        <translation>Schritt für Schritt ansehen: show-exercise --disks %1</translation>
    </message>
</context>
<context>
    <name>exercisecheck</name>
    <message>
        <location filename="../exercisecheck.cpp" line="24"/>
        <source>%1 disk</source>
        <translation>%1 Scheibe</translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="24"/>
        <source>%1 disks</source>
        <translation>%1 Scheiben</translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="29"/>
        <source>%1 line</source>
        <translation>%1 Zeile</translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="29"/>
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="34"/>
        <source>%1 move</source>
        <translation>%1 Zug</translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="34"/>
        <source>%1 moves</source>
        <translation>%1 Züge</translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="113"/>
        <source>from, to</source>
        <translation>von, nach</translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="113"/>
        <source>from</source>
        <translation>von</translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="115"/>
        <source>to</source>
        <translation>nach</translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="132"/>
        <source>no return</source>
        <translation>kehrt nicht zurück</translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="133"/>
        <source>%1: Start did not return within %2 s (a loop that never ends?)</source>
        <translation>%1: Start kehrte nicht binnen %2 s zurück (eine Schleife ohne Ende?)</translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="137"/>
        <source>crashed</source>
        <translation>abgestürzt</translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="138"/>
        <source>%1: the routine crashed the program (%2)</source>
        <translation>%1: Die Routine hat das Programm abstürzen lassen (%2)</translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="143"/>
        <source>%1: the routine called itself without end (Stack overflow)</source>
        <translation>%1: Die Routine ruft sich ohne Ende selbst auf (Stack overflow)</translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="147"/>
        <source>%1: the routine added lines without end (Out of memory)</source>
        <translation>%1: Die Routine fügt ohne Ende Zeilen hinzu (Out of memory)</translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="148"/>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="149"/>
        <source>%1: Start ended in the error &quot;%2&quot;</source>
        <translation>%1: Start endete mit dem Fehler „%2“</translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="159"/>
        <source>%1, line %2 &apos;%3&apos;</source>
        <translation>%1, Zeile %2 „%3“</translation>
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
        <translation>falsch</translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="165"/>
        <source>%1: names no move (two of the rods Q, Z, H, from and to)</source>
        <translation>%1: nennt keinen Zug (zwei der Stäbe Q, Z, H, erst von, dann nach)</translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="169"/>
        <source>%1: a disk cannot move from %2 onto %2</source>
        <translation>%1: Eine Scheibe kann nicht von %2 auf %2 ziehen</translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="176"/>
        <source>%1: there is no disk on %2 to move</source>
        <translation>%1: Auf %2 liegt keine Scheibe, die ziehen könnte</translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="181"/>
        <source>%1: disk %2 cannot go onto the smaller disk %3</source>
        <translation>%1: Scheibe %2 darf nicht auf die kleinere Scheibe %3</translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="195"/>
        <source>%1: the list holds %2, but the tower needs %3</source>
        <translation>%1: Die Liste hat %2, aber der Turm braucht %3</translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="202"/>
        <source>%1: after the last line disk %2 is still on %3, not on Z</source>
        <translation>%1: Nach der letzten Zeile liegt Scheibe %2 noch auf %3, nicht auf Z</translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="204"/>
        <source>%1: after the last line disks %2 are still on %3, not on Z</source>
        <translation>%1: Nach der letzten Zeile liegen die Scheiben %2 noch auf %3, nicht auf Z</translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="211"/>
        <source>%1: &quot;Anzahl der Züge&quot; shows &quot;%2&quot;, but the list holds %3</source>
        <translation>%1: „Anzahl der Züge“ zeigt „%2“, aber die Liste hat %3</translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="213"/>
        <source>right</source>
        <translation>richtig</translation>
    </message>
</context>
</TS>
