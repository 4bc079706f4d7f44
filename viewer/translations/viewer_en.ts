<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CodeView</name>
    <message>
        <location filename="../codeview.cpp" line="77"/>
        <source>%1 cannot be read, so your code is not shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../codeview.cpp" line="81"/>
        <source>%1 gives transportiere no body, so your code is not shown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExerciseViewer</name>
    <message>
        <location filename="../exerciseviewer.ui" line="9"/>
        <location filename="../exerciseviewer.cpp" line="141"/>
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
        <location filename="../exerciseviewer.ui" line="59"/>
        <source>Rods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="69"/>
        <source>Your c&amp;ode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="75"/>
        <source>Your code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="89"/>
        <source>&amp;Lines of the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="95"/>
        <source>Lines of the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="101"/>
        <source>&amp;Open calls, the innermost on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="107"/>
        <source>Open calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="116"/>
        <source>&amp;Calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="122"/>
        <source>Calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="136"/>
        <source>To the start (Home)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="137"/>
        <source>To the start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="142"/>
        <source>One line back (Left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="143"/>
        <source>One line back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="148"/>
        <source>Play or pause (Space)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="149"/>
        <location filename="../exerciseviewer.cpp" line="250"/>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="154"/>
        <source>One line forward (Right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="155"/>
        <source>One line forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="160"/>
        <source>To the end (End)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="161"/>
        <source>To the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="166"/>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="29"/>
        <source>S&amp;peed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="35"/>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="217"/>
        <source>%1 (level %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="250"/>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="49"/>
        <source>%n line(s) a second</source>
        <translation>
            <numerusform>%n line a second</numerusform>
            <numerusform>%n lines a second</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="144"/>
        <source>Looking for the first count that is wrong: %n disk(s)…</source>
        <translation>
            <numerusform>Looking for the first count that is wrong: %n disk…</numerusform>
            <numerusform>Looking for the first count that is wrong: %n disks…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="148"/>
        <source>Running the routine with %n disk(s)…</source>
        <translation>
            <numerusform>Running the routine with %n disk…</numerusform>
            <numerusform>Running the routine with %n disks…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="227"/>
        <source>See your run with %n disk(s)</source>
        <translation>
            <numerusform>See your run with %n disk</numerusform>
            <numerusform>See your run with %n disks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="305"/>
        <source>%n more call(s)</source>
        <translation>
            <numerusform>%n more call</numerusform>
            <numerusform>%n more calls</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="299"/>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="185"/>
        <source>The run ended without telling what it did, so your code is not shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="188"/>
        <source>This compiler does not tell where code is written (std::source_location), so your code is not shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="235"/>
        <location filename="../exerciseviewer.cpp" line="281"/>
        <source>Line %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="348"/>
        <source>Right: %1 stands on Z after %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="349"/>
        <source>the tower of %n disk(s)</source>
        <translation>
            <numerusform>the tower of %n disk</numerusform>
            <numerusform>the tower of %n disks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="351"/>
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
        <location filename="../show-exercise.cpp" line="25"/>
        <source>usage: show-exercise [--disks N] (N from 0 to 10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../show-exercise.cpp" line="28"/>
        <source>Runs the transport routine through the exercise window and replays the run on the rods, line by line.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
