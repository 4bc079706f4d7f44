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
        <location filename="../exerciseviewer.cpp" line="222"/>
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
        <location filename="../exerciseviewer.ui" line="143"/>
        <source>Back to the entry of this call (Ctrl+Shift+Left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="144"/>
        <source>Back to the entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="150"/>
        <source>Back over the calls this one made (Ctrl+Left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="151"/>
        <source>Back over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="156"/>
        <source>One step back (Left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="157"/>
        <source>One step back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="168"/>
        <source>Step into: the next step (Right, F11)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="169"/>
        <source>Step into</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="175"/>
        <source>Step over the calls this one makes (Ctrl+Right, F10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="176"/>
        <source>Step over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="182"/>
        <source>Step out to the return of this call (Ctrl+Shift+Right, Shift+F11)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="183"/>
        <source>Step out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="194"/>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="162"/>
        <source>Play or pause (Space)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="69"/>
        <source>&amp;Your code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="163"/>
        <location filename="../exerciseviewer.cpp" line="347"/>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="188"/>
        <source>To the end (End)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="189"/>
        <source>To the end</source>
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
        <location filename="../exerciseviewer.cpp" line="313"/>
        <source>%1 (level %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="347"/>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="93"/>
        <source>%n line(s) per second</source>
        <translation>
            <numerusform>%n line per second</numerusform>
            <numerusform>%n lines per second</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="225"/>
        <source>Looking for the first number of disks that is wrong: %n disk(s)…</source>
        <translation>
            <numerusform>Looking for the first number of disks that is wrong: %n disk…</numerusform>
            <numerusform>Looking for the first number of disks that is wrong: %n disks…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="230"/>
        <source>Running the routine with %n disk(s)…</source>
        <translation>
            <numerusform>Running the routine with %n disk…</numerusform>
            <numerusform>Running the routine with %n disks…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="275"/>
        <source>The tower needs 2%1 − 1 = %n move(s)</source>
        <translation>
            <numerusform>The tower needs 2%1 − 1 = %n move</numerusform>
            <numerusform>The tower needs 2%1 − 1 = %n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="280"/>
        <source>See your run with %n disk(s)</source>
        <translation>
            <numerusform>See your run with %n disk</numerusform>
            <numerusform>See your run with %n disks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="427"/>
        <source>%n more call(s)</source>
        <translation>
            <numerusform>%n more call</numerusform>
            <numerusform>%n more calls</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="386"/>
        <source>Move %1 of %2 · Call %3 of %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="468"/>
        <source>Stopped here: Start did not return within %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="473"/>
        <source>Stopped here: the routine exceeded a resource limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="475"/>
        <source>The program ended here (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="478"/>
        <source>Error box: &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="421"/>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="329"/>
        <source>The run ended without telling what it did, so your code is not shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="332"/>
        <source>This compiler does not tell where code is written (std::source_location), so your code is not shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="471"/>
        <source>Stopped here: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="508"/>
        <source>Right: %1 stands on Z after %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="509"/>
        <source>the tower of %n disk(s)</source>
        <translation>
            <numerusform>the tower of %n disk</numerusform>
            <numerusform>the tower of %n disks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="511"/>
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
        <location filename="../show-exercise.cpp" line="48"/>
        <source>usage: show-exercise [--disks N] (N from 0 to 10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../show-exercise.cpp" line="51"/>
        <source>Runs the transport routine through the exercise window and replays the run on the rods, step by step, call by call.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
