<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ExerciseViewer</name>
    <message>
        <location filename="../exerciseviewer.ui" line="9"/>
        <location filename="../exerciseviewer.cpp" line="103"/>
        <source>See your run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="16"/>
        <source>&amp;Disks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="22"/>
        <source>Disks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="43"/>
        <source>Rods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="53"/>
        <source>&amp;Lines of the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="59"/>
        <source>Lines of the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="65"/>
        <source>Open calls:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="76"/>
        <source>&amp;Calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="82"/>
        <source>Calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="96"/>
        <source>To the start (Home)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="97"/>
        <source>To the start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="102"/>
        <source>One line back (Left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="103"/>
        <source>One line back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="108"/>
        <source>Play or pause (Space)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="109"/>
        <location filename="../exerciseviewer.cpp" line="199"/>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="114"/>
        <source>One line forward (Right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="115"/>
        <source>One line forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="120"/>
        <source>To the end (End)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="121"/>
        <source>To the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="126"/>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="137"/>
        <source>S&amp;peed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="143"/>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="43"/>
        <source>%1 lines a second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="106"/>
        <source>Looking for the first count that is wrong: %1 disks…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="108"/>
        <source>Running the routine with 1 disk…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="110"/>
        <source>Running the routine with %1 disks…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="168"/>
        <source>%1 (level %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="178"/>
        <source>See your run with 1 disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="179"/>
        <source>See your run with %1 disks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="199"/>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="215"/>
        <source>%1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="220"/>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="232"/>
        <source>Line %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="267"/>
        <source>Right: the tower of %1 disks stands on Z after %2 lines.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../show-exercise.cpp" line="49"/>
        <source>usage: show-exercise [--disks N] (N from 0 to 10)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
