<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ExerciseViewer</name>
    <message>
        <location filename="../exerciseviewer.ui" line="9"/>
        <location filename="../exerciseviewer.cpp" line="105"/>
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
        <location filename="../exerciseviewer.cpp" line="202"/>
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
        <location filename="../exerciseviewer.cpp" line="172"/>
        <source>%1 (level %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="202"/>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="45"/>
        <source>%n line(s) a second</source>
        <translation>
            <numerusform>%n line a second</numerusform>
            <numerusform>%n lines a second</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="108"/>
        <source>Looking for the first count that is wrong: %n disk(s)…</source>
        <translation>
            <numerusform>Looking for the first count that is wrong: %n disk…</numerusform>
            <numerusform>Looking for the first count that is wrong: %n disks…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="112"/>
        <source>Running the routine with %n disk(s)…</source>
        <translation>
            <numerusform>Running the routine with %n disk…</numerusform>
            <numerusform>Running the routine with %n disks…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="182"/>
        <source>See your run with %n disk(s)</source>
        <translation>
            <numerusform>See your run with %n disk</numerusform>
            <numerusform>See your run with %n disks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="219"/>
        <source>%n more call(s)</source>
        <translation>
            <numerusform>%n more call</numerusform>
            <numerusform>%n more calls</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="224"/>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="236"/>
        <source>Line %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="273"/>
        <source>Right: %1 stands on Z after %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="274"/>
        <source>the tower of %n disk(s)</source>
        <translation>
            <numerusform>the tower of %n disk</numerusform>
            <numerusform>the tower of %n disks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="276"/>
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n line</numerusform>
            <numerusform>%n lines</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../show-exercise.cpp" line="29"/>
        <source>usage: show-exercise [--disks N] (N from 0 to 10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../show-exercise.cpp" line="32"/>
        <source>Runs the transport routine through the exercise window and replays the run on the rods, line by line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../show-exercise.cpp" line="38"/>
        <source>unexpected argument: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
