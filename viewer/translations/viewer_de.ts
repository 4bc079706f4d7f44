<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CodeView</name>
    <message>
        <location filename="../codeview.cpp" line="77"/>
        <source>%1 cannot be read, so your code is not shown.</source>
        <translation>%1 lässt sich nicht lesen, daher wird dein Code nicht gezeigt.</translation>
    </message>
    <message>
        <location filename="../codeview.cpp" line="81"/>
        <source>%1 gives transportiere no body, so your code is not shown.</source>
        <translation>%1 gibt transportiere keinen Rumpf, daher wird dein Code nicht gezeigt.</translation>
    </message>
</context>
<context>
    <name>ExerciseViewer</name>
    <message>
        <location filename="../exerciseviewer.ui" line="9"/>
        <location filename="../exerciseviewer.cpp" line="141"/>
        <source>See your run</source>
        <translation>Dein Programm Schritt für Schritt</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="16"/>
        <source>&amp;Disks:</source>
        <translation>&amp;Anzahl der Scheiben:</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="22"/>
        <source>Disks</source>
        <translation>Anzahl der Scheiben</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="59"/>
        <source>Rods</source>
        <translation>Stäbe</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="69"/>
        <source>Your c&amp;ode</source>
        <translation>Dein C&amp;ode</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="75"/>
        <source>Your code</source>
        <translation>Dein Code</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="89"/>
        <source>&amp;Lines of the list</source>
        <translation>&amp;Zeilen der Liste</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="95"/>
        <source>Lines of the list</source>
        <translation>Zeilen der Liste</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="101"/>
        <source>&amp;Open calls, the innermost on top</source>
        <translation>&amp;Offene Aufrufe, der innerste oben</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="107"/>
        <source>Open calls</source>
        <translation>Offene Aufrufe</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="116"/>
        <source>&amp;Calls</source>
        <translation>&amp;Aufrufe</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="122"/>
        <source>Calls</source>
        <translation>Aufrufe</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="136"/>
        <source>To the start (Home)</source>
        <translation>Zum Anfang (Pos1)</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="137"/>
        <source>To the start</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="142"/>
        <source>One line back (Left)</source>
        <translation>Eine Zeile zurück (Links)</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="143"/>
        <source>One line back</source>
        <translation>Eine Zeile zurück</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="148"/>
        <source>Play or pause (Space)</source>
        <translation>Abspielen oder anhalten (Leertaste)</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="149"/>
        <location filename="../exerciseviewer.cpp" line="250"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="154"/>
        <source>One line forward (Right)</source>
        <translation>Eine Zeile vor (Rechts)</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="155"/>
        <source>One line forward</source>
        <translation>Eine Zeile vor</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="160"/>
        <source>To the end (End)</source>
        <translation>Zum Ende (Ende)</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="161"/>
        <source>To the end</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="166"/>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="29"/>
        <source>S&amp;peed:</source>
        <translation>&amp;Tempo:</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="35"/>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="217"/>
        <source>%1 (level %2)</source>
        <translation>%1 (Ebene %2)</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="250"/>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="49"/>
        <source>%n line(s) a second</source>
        <translation>
            <numerusform>%n Zeile pro Sekunde</numerusform>
            <numerusform>%n Zeilen pro Sekunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="144"/>
        <source>Looking for the first count that is wrong: %n disk(s)…</source>
        <translation>
            <numerusform>Suche die erste falsche Anzahl: %n Scheibe …</numerusform>
            <numerusform>Suche die erste falsche Anzahl: %n Scheiben …</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="148"/>
        <source>Running the routine with %n disk(s)…</source>
        <translation>
            <numerusform>Die Routine läuft mit %n Scheibe …</numerusform>
            <numerusform>Die Routine läuft mit %n Scheiben …</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="227"/>
        <source>See your run with %n disk(s)</source>
        <translation>
            <numerusform>Dein Programm mit %n Scheibe</numerusform>
            <numerusform>Dein Programm mit %n Scheiben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="305"/>
        <source>%n more call(s)</source>
        <translation>
            <numerusform>%n weiterer Aufruf</numerusform>
            <numerusform>%n weitere Aufrufe</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="299"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="185"/>
        <source>The run ended without telling what it did, so your code is not shown.</source>
        <translation>Der Lauf endete, ohne zu sagen, was er getan hat, daher wird dein Code nicht gezeigt.</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="188"/>
        <source>This compiler does not tell where code is written (std::source_location), so your code is not shown.</source>
        <translation>Dieser Compiler sagt nicht, wo Code steht (std::source_location), daher wird dein Code nicht gezeigt.</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="235"/>
        <location filename="../exerciseviewer.cpp" line="281"/>
        <source>Line %1 of %2</source>
        <translation>Zeile %1 von %2</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="348"/>
        <source>Right: %1 stands on Z after %2.</source>
        <translation>Richtig: Nach %2 steht %1 auf Z.</translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="349"/>
        <source>the tower of %n disk(s)</source>
        <translation>
            <numerusform>der Turm aus %n Scheibe</numerusform>
            <numerusform>der Turm aus %n Scheiben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="351"/>
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../show-exercise.cpp" line="25"/>
        <source>usage: show-exercise [--disks N] (N from 0 to 10)</source>
        <translation>Aufruf: show-exercise [--disks N] (N von 0 bis 10)</translation>
    </message>
    <message>
        <location filename="../show-exercise.cpp" line="28"/>
        <source>Runs the transport routine through the exercise window and replays the run on the rods, line by line.</source>
        <translation>Lässt die Transportroutine im Übungsfenster laufen und spielt den Lauf Zeile für Zeile auf den Stäben nach.</translation>
    </message>
</context>
</TS>
