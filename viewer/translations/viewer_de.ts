<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ExerciseViewer</name>
    <message>
        <location filename="../exerciseviewer.ui" line="9"/>
        <location filename="../exerciseviewer.cpp" line="103"/>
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
        <source>Open calls</source>
        <translation type="vanished">Offene Aufrufe</translation>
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
        <location filename="../exerciseviewer.cpp" line="199"/>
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
        <location filename="../exerciseviewer.cpp" line="43"/>
        <source>%1 lines a second</source>
        <translation>%1 Zeilen pro Sekunde</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="106"/>
        <source>Looking for the first count that is wrong: %1 disks…</source>
        <translation>Suche die erste falsche Anzahl: %1 Scheiben …</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="108"/>
        <source>Running the routine with 1 disk…</source>
        <translation>Die Routine läuft mit 1 Scheibe …</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="110"/>
        <source>Running the routine with %1 disks…</source>
        <translation>Die Routine läuft mit %1 Scheiben …</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="168"/>
        <source>%1 (level %2)</source>
        <translation>%1 (Ebene %2)</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="178"/>
        <source>See your run with 1 disk</source>
        <translation>Dein Lauf mit 1 Scheibe</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="179"/>
        <source>See your run with %1 disks</source>
        <translation>Dein Lauf mit %1 Scheiben</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="199"/>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="215"/>
        <source>%1 more</source>
        <translation>%1 weitere</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="220"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="232"/>
        <source>Line %1 of %2</source>
        <translation>Zeile %1 von %2</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="267"/>
        <source>Right: the tower of %1 disks stands on Z after %2 lines.</source>
        <translation>Richtig: Der Turm aus %1 Scheiben steht nach %2 Zeilen auf Z.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../show-exercise.cpp" line="49"/>
        <source>usage: show-exercise [--disks N] (N from 0 to 10)</source>
        <translation>Aufruf: show-exercise [--disks N] (N von 0 bis 10)</translation>
    </message>
</context>
</TS>
