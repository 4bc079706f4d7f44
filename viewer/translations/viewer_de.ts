<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CodeView</name>
    <message>
        <location filename="../codeview.cpp" line="77"/>
        <source>%1 cannot be read, so your code is not shown.</source>
        <translation>%1 lässt sich nicht lesen; dein Code wird daher nicht angezeigt.</translation>
    </message>
    <message>
        <location filename="../codeview.cpp" line="81"/>
        <source>%1 gives transportiere no body, so your code is not shown.</source>
        <translation>In %1 hat transportiere keinen Rumpf; dein Code wird daher nicht angezeigt.</translation>
    </message>
</context>
<context>
    <name>ExerciseViewer</name>
    <message>
        <location filename="../exerciseviewer.ui" line="9"/>
        <location filename="../exerciseviewer.cpp" line="222"/>
        <source>See your run</source>
        <translation>Dein Programm Schritt für Schritt</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="16"/>
        <source>&amp;Disks:</source>
        <translation>Scheiben&amp;zahl:</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="22"/>
        <source>Disks</source>
        <translation>Scheibenzahl</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="59"/>
        <source>Rods</source>
        <translation>Stäbe</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="75"/>
        <source>Your code</source>
        <translation>Dein Code</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="89"/>
        <source>&amp;Lines of the list</source>
        <translation>Transport&amp;anweisungen</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="95"/>
        <source>Lines of the list</source>
        <translation>Transportanweisungen</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="101"/>
        <source>&amp;Open calls, the innermost on top</source>
        <translation>Aufruf&amp;stapel, der innerste Aufruf oben</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="107"/>
        <source>Open calls</source>
        <translation>Aufrufstapel</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="116"/>
        <source>&amp;Calls</source>
        <translation>Aufruf&amp;baum</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="122"/>
        <source>Calls</source>
        <translation>Aufrufbaum</translation>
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
        <location filename="../exerciseviewer.ui" line="143"/>
        <source>Back to the entry of this call (Ctrl+Shift+Left)</source>
        <translation>Zurück bis zum Beginn dieses Aufrufs (Strg+Umschalt+Links)</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="144"/>
        <source>Back to the entry</source>
        <translation>Zurück bis zum Aufrufbeginn</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="150"/>
        <source>Back over the calls this one made (Ctrl+Left)</source>
        <translation>Prozedurschritt zurück, über die Aufrufe hinweg, die dieser Aufruf gemacht hat (Strg+Links)</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="151"/>
        <source>Back over</source>
        <translation>Prozedurschritt zurück</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="156"/>
        <source>One step back (Left)</source>
        <translation>Einzelschritt zurück (Links)</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="157"/>
        <source>One step back</source>
        <translation>Einzelschritt zurück</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="168"/>
        <source>Step into: the next step (Right, F11)</source>
        <translation>Einzelschritt: der nächste Schritt (Rechts, F11)</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="169"/>
        <source>Step into</source>
        <translation>Einzelschritt</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="175"/>
        <source>Step over the calls this one makes (Ctrl+Right, F10)</source>
        <translation>Prozedurschritt: über die Aufrufe hinweg, die dieser Aufruf macht (Strg+Rechts, F10)</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="176"/>
        <source>Step over</source>
        <translation>Prozedurschritt</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="182"/>
        <source>Step out to the return of this call (Ctrl+Shift+Right, Shift+F11)</source>
        <translation>Ausführen bis Rücksprung aus diesem Aufruf (Strg+Umschalt+Rechts, Umschalt+F11)</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="183"/>
        <source>Step out</source>
        <translation>Ausführen bis Rücksprung</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="194"/>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="162"/>
        <source>Play or pause (Space)</source>
        <translation>Abspielen oder anhalten (Leertaste)</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="69"/>
        <source>&amp;Your code</source>
        <translation>Dein &amp;Code</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="163"/>
        <location filename="../exerciseviewer.cpp" line="347"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="188"/>
        <source>To the end (End)</source>
        <translation>Zum Ende (Ende)</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.ui" line="189"/>
        <source>To the end</source>
        <translation>Zum Ende</translation>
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
        <location filename="../exerciseviewer.cpp" line="313"/>
        <source>%1 (level %2)</source>
        <translation>%1 (Rekursionstiefe %2)</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="347"/>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="93"/>
        <source>%n line(s) per second</source>
        <translation>
            <numerusform>%n Zeile pro Sekunde</numerusform>
            <numerusform>%n Zeilen pro Sekunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="225"/>
        <source>Looking for the first number of disks that is wrong: %n disk(s)…</source>
        <translation>
            <numerusform>Suche die erste falsche Scheibenzahl: %n Scheibe …</numerusform>
            <numerusform>Suche die erste falsche Scheibenzahl: %n Scheiben …</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="230"/>
        <source>Running the routine with %n disk(s)…</source>
        <translation>
            <numerusform>Die Routine läuft mit %n Scheibe …</numerusform>
            <numerusform>Die Routine läuft mit %n Scheiben …</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="275"/>
        <source>The tower needs 2%1 − 1 = %n move(s)</source>
        <translation>
            <numerusform>Der Turm braucht 2%1 − 1 = %n Zug</numerusform>
            <numerusform>Der Turm braucht 2%1 − 1 = %n Züge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="280"/>
        <source>See your run with %n disk(s)</source>
        <translation>
            <numerusform>Dein Programm mit %n Scheibe</numerusform>
            <numerusform>Dein Programm mit %n Scheiben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="427"/>
        <source>%n more call(s)</source>
        <translation>
            <numerusform>%n weiterer Aufruf</numerusform>
            <numerusform>%n weitere Aufrufe</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="386"/>
        <source>Move %1 of %2 · Call %3 of %4</source>
        <translation>Zug %1 von %2 · Aufruf %3 von %4</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="468"/>
        <source>Stopped here: Start did not return within %1 s</source>
        <translation>Hier angehalten: Start ist nach %1 s nicht zurückgekehrt</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="473"/>
        <source>Stopped here: the routine exceeded a resource limit</source>
        <translation>Hier angehalten: Die Routine hat ein Limit überschritten</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="475"/>
        <source>The program ended here (%1)</source>
        <translation>Hier endete das Programm (%1)</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="478"/>
        <source>Error box: &quot;%1&quot;</source>
        <translation>Fehlermeldung: „%1“</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="421"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="329"/>
        <source>The run ended without telling what it did, so your code is not shown.</source>
        <translation>Der Lauf endete, ohne zu berichten, was er getan hat; dein Code wird daher nicht angezeigt.</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="332"/>
        <source>This compiler does not tell where code is written (std::source_location), so your code is not shown.</source>
        <translation>Dieser Compiler gibt nicht an, wo Code steht (std::source_location); dein Code wird daher nicht angezeigt.</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="471"/>
        <source>Stopped here: %1</source>
        <translation>Hier angehalten: %1</translation>
    </message>
    <message>
        <location filename="../exerciseviewer.cpp" line="508"/>
        <source>Right: %1 stands on Z after %2.</source>
        <translation>Richtig: Nach %2 steht %1 auf Z.</translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="509"/>
        <source>the tower of %n disk(s)</source>
        <translation>
            <numerusform>der Turm aus %n Scheibe</numerusform>
            <numerusform>der Turm aus %n Scheiben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exerciseviewer.cpp" line="511"/>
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
        <location filename="../show-exercise.cpp" line="48"/>
        <source>usage: show-exercise [--disks N] (N from 0 to 10)</source>
        <translation>Verwendung: show-exercise [--disks N] (N von 0 bis 10)</translation>
    </message>
    <message>
        <location filename="../show-exercise.cpp" line="51"/>
        <source>Runs the transport routine through the exercise window and replays the run on the rods, step by step, call by call.</source>
        <translation>Führt die Transportroutine im Übungsfenster aus und spielt den Lauf auf den Stäben nach, Schritt für Schritt, Aufruf für Aufruf.</translation>
    </message>
</context>
</TS>
