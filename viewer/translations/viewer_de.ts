<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ExerciseViewer</name>
    <message>
        <location filename="../exerciseviewer.ui" line="9"/>
        <location filename="../exerciseviewer.cpp" line="105"/>
        <source>See your run</source>
        <translation>Dein Lauf</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="16"/>
        <source>&amp;Disks:</source>
        <translation>&amp;Scheiben:</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="22"/>
        <source>Disks</source>
        <translation>Scheiben</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="43"/>
        <source>Rods</source>
        <translation>Stäbe</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="53"/>
        <source>&amp;Lines of the list</source>
        <translation>&amp;Zeilen der Liste</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="59"/>
        <source>Lines of the list</source>
        <translation>Zeilen der Liste</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="65"/>
        <source>Open calls:</source>
        <translation>Offene Aufrufe:</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="76"/>
        <source>&amp;Calls</source>
        <translation>&amp;Aufrufe</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="82"/>
        <source>Calls</source>
        <translation>Aufrufe</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="96"/>
        <source>To the start (Home)</source>
        <translation>Zum Anfang (Pos1)</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="97"/>
        <source>To the start</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="102"/>
        <source>One line back (Left)</source>
        <translation>Eine Zeile zurück (Links)</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="103"/>
        <source>One line back</source>
        <translation>Eine Zeile zurück</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="108"/>
        <source>Play or pause (Space)</source>
        <translation>Abspielen oder anhalten (Leertaste)</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="109"/>
        <location filename="../exerciseviewer.cpp" line="202"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="114"/>
        <source>One line forward (Right)</source>
        <translation>Eine Zeile vor (Rechts)</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="115"/>
        <source>One line forward</source>
        <translation>Eine Zeile vor</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="120"/>
        <source>To the end (End)</source>
        <translation>Zum Ende (Ende)</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="121"/>
        <source>To the end</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="126"/>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="137"/>
        <source>S&amp;peed:</source>
        <translation>&amp;Tempo:</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="143"/>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="172"/>
        <source>%1 (level %2)</source>
        <translation>%1 (Ebene %2)</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="202"/>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="45"/>
        <source>%n line(s) a second</source>
        <translation>
            <numerusform>%n Zeile pro Sekunde</numerusform>
            <numerusform>%n Zeilen pro Sekunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="108"/>
        <source>Looking for the first count that is wrong: %n disk(s)…</source>
        <translation>
            <numerusform>Suche die erste falsche Anzahl: %n Scheibe …</numerusform>
            <numerusform>Suche die erste falsche Anzahl: %n Scheiben …</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="112"/>
        <source>Running the routine with %n disk(s)…</source>
        <translation>
            <numerusform>Die Routine läuft mit %n Scheibe …</numerusform>
            <numerusform>Die Routine läuft mit %n Scheiben …</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="182"/>
        <source>See your run with %n disk(s)</source>
        <translation>
            <numerusform>Dein Lauf mit %n Scheibe</numerusform>
            <numerusform>Dein Lauf mit %n Scheiben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="219"/>
        <source>%n more call(s)</source>
        <translation>
            <numerusform>%n weiterer Aufruf</numerusform>
            <numerusform>%n weitere Aufrufe</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="224"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="236"/>
        <source>Line %1 of %2</source>
        <translation>Zeile %1 von %2</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="273"/>
        <source>Right: %1 stands on Z after %2.</source>
        <translation>Richtig: %1 steht nach %2 auf Z.</translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="274"/>
        <source>the tower of %n disk(s)</source>
        <translation>
            <numerusform>der Turm aus %n Scheibe</numerusform>
            <numerusform>der Turm aus %n Scheiben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="276"/>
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
        <location filename="../show-exercise.cpp" line="29"/>
        <source>usage: show-exercise [--disks N] (N from 0 to 10)</source>
        <translation>Aufruf: show-exercise [--disks N] (N von 0 bis 10)</translation>
    </message>
    <message>
        <location filename="../show-exercise.cpp" line="32"/>
        <source>Runs the transport routine through the exercise window and replays the run on the rods, line by line.</source>
        <translation>Lässt die Transportroutine im Übungsfenster laufen und spielt den Lauf Zeile für Zeile auf den Stäben nach.</translation>
    </message>
    <message>
        <location filename="../show-exercise.cpp" line="38"/>
        <source>unexpected argument: %1</source>
        <translation>unerwartetes Argument: %1</translation>
    </message>
</context>
</TS>
