<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>checkreport</name>
    <message>
        <location filename="../checkreport.cpp" line="40"/>
        <source>not tried</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../checkreport.cpp" line="55"/>
        <source>The routine opened 1 box (message boxes or other dialogs); it was answered with the default button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../checkreport.cpp" line="58"/>
        <source>The routine opened %1 boxes (message boxes or other dialogs); each was answered with the default button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../checkreport.cpp" line="61"/>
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
        <location filename="../checktable.cpp" line="48"/>
        <source>usage: check-exercise [--disks N] [--json] [--junit FILE] (N from 0 to 10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../checktable.cpp" line="75"/>
        <source>%1 to %2 disks: not tried</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../checktable.cpp" line="87"/>
        <source>The count is right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../checktable.cpp" line="88"/>
        <source>Every count is right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../checktable.cpp" line="91"/>
        <source>First fault: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../checktable.cpp" line="95"/>
        <source>See it step by step: show-exercise --disks %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <location filename="../commandline.cpp" line="25"/>
        <source>Runs the routine with N disks alone, N from 0 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../commandline.cpp" line="33"/>
        <source>The trial program to run the routine in; exercise-trial beside this program unless given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../commandline.cpp" line="67"/>
        <source>the count of disks goes from 0 to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>exercisecheck</name>
    <message numerus="yes">
        <location filename="../exercisecheck.cpp" line="25"/>
        <source>%n disk(s)</source>
        <translation>
            <numerusform>%n disk</numerusform>
            <numerusform>%n disks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exercisecheck.cpp" line="30"/>
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n line</numerusform>
            <numerusform>%n lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exercisecheck.cpp" line="35"/>
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n move</numerusform>
            <numerusform>%n moves</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="147"/>
        <source>from, to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="147"/>
        <source>from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="149"/>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="168"/>
        <source>exit status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="170"/>
        <source>the trial program could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="172"/>
        <source>did not return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="174"/>
        <source>a limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="185"/>
        <source>no return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="186"/>
        <source>%1: Start did not return within %2 s (a loop that never ends?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="190"/>
        <source>limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="191"/>
        <source>%1: the routine passed a limit it is held to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="193"/>
        <source>crashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="194"/>
        <source>%1: the routine crashed the program (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="198"/>
        <source>%1: the routine called itself without end (Stack overflow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="201"/>
        <source>%1: the routine added lines without end (Out of memory)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="203"/>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="204"/>
        <source>%1: Start ended in the error &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="210"/>
        <source>%1, line %2 &apos;%3&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="214"/>
        <location filename="../exercisecheck.cpp" line="224"/>
        <location filename="../exercisecheck.cpp" line="229"/>
        <location filename="../exercisecheck.cpp" line="233"/>
        <location filename="../exercisecheck.cpp" line="246"/>
        <location filename="../exercisecheck.cpp" line="253"/>
        <location filename="../exercisecheck.cpp" line="262"/>
        <source>wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="215"/>
        <source>%1: names no move (two of the rods Q, Z, H, from and to)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="225"/>
        <source>%1: a disk cannot move from %2 onto %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="230"/>
        <source>%1: there is no disk on %2 to move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="234"/>
        <source>%1: disk %2 cannot go onto the smaller disk %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="247"/>
        <source>%1: the list holds %2, but the tower needs %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="254"/>
        <source>%1: after the last line disk %2 is still on %3, not on Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="256"/>
        <source>%1: after the last line disks %2 are still on %3, not on Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="263"/>
        <source>%1: &quot;Anzahl der Züge&quot; shows &quot;%2&quot;, but the list holds %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exercisecheck.cpp" line="265"/>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../checker/check-exercise.cpp" line="41"/>
        <source>Runs the transport routine through the exercise window for 0 to %1 disks and says whether each list is right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../checker/check-exercise.cpp" line="46"/>
        <source>Prints the table as JSON.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../checker/check-exercise.cpp" line="48"/>
        <source>Writes the table as JUnit XML into FILE besides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../checker/check-exercise.cpp" line="53"/>
        <source>unexpected argument: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
