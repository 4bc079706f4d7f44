<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>checkreport</name>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="291"/>
        <source>%1: not tried: the trial program took %2 s to start its window (more than %3 s) with %4</source>
        <translation>%1: nicht versucht: Das Testprogramm brauchte mit %4 %2 s, um sein Fenster zu starten (mehr als %3 s)</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="360"/>
        <source>Hint: the list stays empty for every number of disks. The exercise is the body of transportiere in uhanoi.cpp: write it, build again and check again.</source>
        <translation>Hinweis: Die Transportanweisungen bleiben bei jeder Scheibenzahl leer. Die Aufgabe ist der Rumpf von transportiere in uhanoi.cpp: Schreibe ihn, übersetze das Programm neu und prüfe noch einmal.</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="364"/>
        <source>Hint: for every number of disks the list holds the moves for one disk fewer: the recursion stops one level too early, so a call with 1 disk moves nothing.</source>
        <translation>Hinweis: Bei jeder Scheibenzahl enthält die Liste die Züge für eine Scheibe weniger: Die Rekursion bricht eine Ebene zu früh ab, sodass ein Aufruf mit 1 Scheibe nichts bewegt.</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="289"/>
        <location filename="../../reports/verdictwords.cpp" line="298"/>
        <location filename="../../reports/verdictwords.cpp" line="388"/>
        <source>not tried</source>
        <translation>nicht versucht</translation>
    </message>
    <message numerus="yes">
        <location filename="../../reports/verdictwords.cpp" line="398"/>
        <source>The routine opened %n box(es) (message boxes or other dialogs)</source>
        <translation>
            <numerusform>Die Routine hat %n Dialog geöffnet (ein Meldungsfenster oder ein anderes)</numerusform>
            <numerusform>Die Routine hat %n Dialoge geöffnet (Meldungsfenster oder andere)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../reports/verdictwords.cpp" line="401"/>
        <source>%1; each was answered with the default button.</source>
        <translation>
            <numerusform>%1; es wurde mit seiner Standardschaltfläche beantwortet.</numerusform>
            <numerusform>%1; jedes wurde mit seiner Standardschaltfläche beantwortet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../reports/verdictwords.cpp" line="403"/>
        <source>%1; %n of them was answered with the default button.</source>
        <translation>
            <numerusform>%1; %n davon wurde mit seiner Standardschaltfläche beantwortet.</numerusform>
            <numerusform>%1; %n davon wurden mit ihrer Standardschaltfläche beantwortet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>checktable</name>
    <message>
        <location filename="../../reports/checktable.cpp" line="26"/>
        <source>disks</source>
        <translation>Scheiben</translation>
    </message>
    <message>
        <location filename="../../reports/checktable.cpp" line="27"/>
        <source>lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <location filename="../../reports/checktable.cpp" line="28"/>
        <source>moves shown</source>
        <translation>Anzahl der Züge</translation>
    </message>
    <message>
        <location filename="../../reports/checktable.cpp" line="29"/>
        <source>verdict</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location filename="../../reports/checktable.cpp" line="51"/>
        <source>usage: check-exercise [--disks N] [--json] [--junit FILE] (N from 0 to 10)</source>
        <translation>Verwendung: check-exercise [--disks N] [--json] [--junit DATEI] (N von 0 bis 10)</translation>
    </message>
    <message numerus="yes">
        <location filename="../../reports/checktable.cpp" line="79"/>
        <source>%n disk(s): not tried</source>
        <translation>
            <numerusform>%n Scheibe: nicht versucht</numerusform>
            <numerusform>%n Scheiben: nicht versucht</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../reports/checktable.cpp" line="80"/>
        <source>%1 to %2 disks: not tried</source>
        <translation>%1 bis %2 Scheiben: nicht versucht</translation>
    </message>
    <message>
        <location filename="../../reports/checktable.cpp" line="93"/>
        <source>That number of disks is right.</source>
        <translation>Für diese Scheibenzahl sind die Transportanweisungen richtig.</translation>
    </message>
    <message>
        <location filename="../../reports/checktable.cpp" line="94"/>
        <source>Every number of disks is right.</source>
        <translation>Für jede Scheibenzahl sind die Transportanweisungen richtig.</translation>
    </message>
    <message>
        <location filename="../../reports/checktable.cpp" line="98"/>
        <source>First fault: %1</source>
        <translation>Erster Fehler: %1</translation>
    </message>
    <message>
        <location filename="../../reports/checktable.cpp" line="107"/>
        <source>See it step by step: %1 --disks %2</source>
        <translation>Schritt für Schritt ansehen: %1 --disks %2</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <location filename="../commandline.cpp" line="25"/>
        <source>Runs the routine for N disks only (0 to %1).</source>
        <translation>Lässt die Routine nur mit N Scheiben laufen, N von 0 bis %1.</translation>
    </message>
    <message>
        <location filename="../commandline.cpp" line="32"/>
        <source>The trial program to run the routine in (default: exercise-trial beside this program).</source>
        <translation>Das Testprogramm, in dem die Routine läuft; ohne Angabe exercise-trial neben diesem Programm.</translation>
    </message>
    <message>
        <location filename="../commandline.cpp" line="58"/>
        <source>unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message>
        <location filename="../commandline.cpp" line="70"/>
        <source>the number of disks goes from 0 to %1</source>
        <translation>Die Scheibenzahl reicht von 0 bis %1</translation>
    </message>
</context>
<context>
    <name>crash</name>
    <message>
        <location filename="../../reports/endingwords.cpp" line="32"/>
        <source>segmentation fault</source>
        <translation>Speicherzugriffsfehler</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="33"/>
        <source>bus error</source>
        <translation>Busfehler</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="35"/>
        <source>illegal instruction</source>
        <translation>ungültiger Befehl</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="37"/>
        <source>floating-point exception, such as a division by zero</source>
        <translation>Rechenfehler, etwa eine Division durch null</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="39"/>
        <source>abort</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="41"/>
        <source>killed, perhaps because memory ran out</source>
        <translation>beendet, vielleicht wegen Speichermangels</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="42"/>
        <source>CPU time limit exceeded</source>
        <translation>Limit für die Rechenzeit überschritten</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="43"/>
        <source>file size limit exceeded</source>
        <translation>Limit für die Dateigröße überschritten</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="71"/>
        <source>signal %1</source>
        <translation>Signal %1</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="44"/>
        <source>access violation</source>
        <translation>Zugriffsverletzung</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="45"/>
        <source>stack overflow</source>
        <translation>Stapelüberlauf</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="47"/>
        <source>integer division by zero</source>
        <translation>ganzzahlige Division durch null</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="48"/>
        <source>array bounds exceeded</source>
        <translation>Array-Grenzen überschritten</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="50"/>
        <source>privileged instruction</source>
        <translation>privilegierter Befehl</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="51"/>
        <source>in-page error</source>
        <translation>Fehler beim Einlesen einer Speicherseite</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="52"/>
        <source>breakpoint</source>
        <translation>Haltepunkt</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="54"/>
        <source>a DLL it needs was not found: put the Qt DLLs beside it, or Qt&apos;s bin folder on PATH</source>
        <translation>eine DLL, die es braucht, fehlt: Legen Sie die Qt-DLLs daneben oder nehmen Sie Qts bin-Ordner in PATH auf</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="58"/>
        <source>a DLL it found is of another version: it was built against another Qt</source>
        <translation>eine gefundene DLL hat eine andere Version: Es wurde mit einem anderen Qt gebaut</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="62"/>
        <source>a DLL it found is not for 64-bit Windows</source>
        <translation>eine gefundene DLL ist nicht für 64-Bit-Windows</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="63"/>
        <source>heap corruption</source>
        <translation>beschädigter Heap</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="65"/>
        <source>stack buffer overrun, or abort</source>
        <translation>Pufferüberlauf auf dem Stapel oder Abbruch</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="69"/>
        <source>exception 0x%1</source>
        <translation>Ausnahme 0x%1</translation>
    </message>
</context>
<context>
    <name>exercisecheck</name>
    <message numerus="yes">
        <location filename="../../reports/verdictwords.cpp" line="57"/>
        <source>%n disk(s)</source>
        <translation>
            <numerusform>%n Scheibe</numerusform>
            <numerusform>%n Scheiben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../reports/verdictwords.cpp" line="37"/>
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../reports/verdictwords.cpp" line="42"/>
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Züge</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../reports/rodspicture.cpp" line="70"/>
        <source>from, to</source>
        <translation>von, nach</translation>
    </message>
    <message>
        <location filename="../../reports/rodspicture.cpp" line="70"/>
        <source>from</source>
        <translation>von</translation>
    </message>
    <message>
        <location filename="../../reports/rodspicture.cpp" line="72"/>
        <source>to</source>
        <translation>nach</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="80"/>
        <source>exit status %1</source>
        <translation>Rückgabewert %1</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="163"/>
        <source>the trial program could not be started</source>
        <translation>das Testprogramm ließ sich nicht starten</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="157"/>
        <source>a limit</source>
        <translation>ein Limit</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="148"/>
        <source>the routine wrote into the trial program&apos;s report</source>
        <translation>die Routine hat in den Bericht des Testprogramms geschrieben</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="186"/>
        <source>ended before its window started, exit status %1</source>
        <translation>vor dem Start seines Fensters beendet, Rückgabewert %1</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="196"/>
        <source>its report ended early</source>
        <translation>sein Bericht endete vorzeitig</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="184"/>
        <source>could not start its window (%1)</source>
        <translation>konnte sein Fenster nicht starten (%1)</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="87"/>
        <source>the routine exceeded a resource limit</source>
        <translation>Die Routine hat ein Limit überschritten</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="98"/>
        <source>the routine wrote past the end of a string or an array</source>
        <translation>Die Routine hat über das Ende einer Zeichenkette oder eines Arrays hinaus geschrieben</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="99"/>
        <source>the routine read past the end of a string or an array</source>
        <translation>Die Routine hat über das Ende einer Zeichenkette oder eines Arrays hinaus gelesen</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="101"/>
        <source>the routine used memory after it was freed</source>
        <translation>Die Routine hat Speicher benutzt, nachdem er freigegeben war</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="103"/>
        <source>the routine used a local variable after its block had ended</source>
        <translation>Die Routine hat eine lokale Variable nach dem Ende ihres Blocks benutzt</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="105"/>
        <source>the routine let a signed number overflow</source>
        <translation>Die Routine hat eine ganze Zahl mit Vorzeichen überlaufen lassen</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="107"/>
        <source>the routine did what C++ leaves undefined (%1)</source>
        <translation>Die Routine hat etwas getan, das in C++ undefiniert ist (%1)</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="129"/>
        <source>no return</source>
        <translation>nicht zurückgekehrt</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="131"/>
        <source>%1: Start did not return within %2 s (a loop that never ends?)</source>
        <translation>%1: Start ist nach %2 s nicht zurückgekehrt (eine Endlosschleife?)</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="136"/>
        <source>undefined</source>
        <translation>undefiniert</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="141"/>
        <source>forged</source>
        <translation>gefälscht</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="143"/>
        <source>%1: the routine wrote into the trial program&apos;s report, so the report was discarded</source>
        <translation>%1: Die Routine hat in den Bericht des Testprogramms geschrieben; der Bericht wurde darum verworfen</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="150"/>
        <source>limit</source>
        <translation>Limit</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="153"/>
        <source>%1: the routine exceeded a resource limit</source>
        <translation>%1: Die Routine hat ein Limit überschritten</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="158"/>
        <source>not tried</source>
        <translation>nicht versucht</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="160"/>
        <source>%1: the trial program could not be started</source>
        <translation>%1: Das Testprogramm ließ sich nicht starten</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="165"/>
        <source>not started</source>
        <translation>nicht gestartet</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="172"/>
        <source>%1: the trial program ended before its window started (exit status %2)</source>
        <translation>%1: Das Testprogramm endete, bevor sein Fenster startete (Rückgabewert %2)</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="176"/>
        <source>%1: the trial program ended before its window started (exit status %2) and said: %3</source>
        <translation>%1: Das Testprogramm endete, bevor sein Fenster startete (Rückgabewert %2), und meldete: %3</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="168"/>
        <source>%1: the trial program could not start its window (%2)</source>
        <translation>%1: Das Testprogramm konnte sein Fenster nicht starten (%2)</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="189"/>
        <source>report ended</source>
        <translation>Bericht abgebrochen</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="191"/>
        <source>%1: the trial program ended with status 0 before its report of the window was complete: the routine ended the program or closed the report</source>
        <translation>%1: Das Testprogramm endete mit Rückgabewert 0, bevor sein Bericht über das Fenster vollständig war: Die Routine hat das Programm beendet oder den Bericht geschlossen</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="197"/>
        <location filename="../../reports/verdictwords.cpp" line="203"/>
        <source>crashed</source>
        <translation>abgestürzt</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="199"/>
        <location filename="../../reports/verdictwords.cpp" line="205"/>
        <source>%1: the routine crashed the program (%2)</source>
        <translation>%1: Die Routine hat das Programm abstürzen lassen (%2)</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="209"/>
        <source>Stack overflow</source>
        <translation>Stapelüberlauf</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="211"/>
        <source>%1: the routine kept calling itself and never stopped (stack overflow)</source>
        <translation>%1: Endlosrekursion: Die Routine ruft sich ohne Ende selbst auf (Meldung „Stack overflow.“)</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="215"/>
        <source>Out of memory</source>
        <translation>Speichermangel</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="217"/>
        <source>%1: the routine kept adding lines until memory ran out (out of memory)</source>
        <translation>%1: Die Routine fügt ohne Ende Zeilen hinzu (Meldung „Out of memory.“)</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="221"/>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="223"/>
        <source>%1: Start ended in the error &quot;%2&quot;</source>
        <translation>%1: Start endete mit dem Fehler „%2“</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="117"/>
        <source>%1, line %2 &apos;%3&apos;</source>
        <translation>%1, Zeile %2 „%3“</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="125"/>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="228"/>
        <source>%1: starts in the middle of the string &quot;%2&quot;</source>
        <translation>%1: beginnt mitten in der Zeichenkette „%2“</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="233"/>
        <source>%1: names %2 rods, but a move names two (from and to)</source>
        <translation>%1: Die Zeile nennt %2 Stäbe, ein Zug nennt aber zwei (erst von, dann nach)</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="239"/>
        <source>%1: names no move (two of the rods Q, Z, H, from and to)</source>
        <translation>%1: Die Zeile nennt keinen Zug (zwei der Stäbe Q, Z, H: erst von, dann nach)</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="244"/>
        <source>%1: names disk %2, but disk %3 moves</source>
        <translation>%1: Die Zeile nennt Scheibe %2, bewegt wird aber Scheibe %3</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="251"/>
        <source>%1: a disk cannot move from %2 onto %2</source>
        <translation>%1: Eine Scheibe kann nicht von %2 nach %2 gelegt werden</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="256"/>
        <source>%1: there is no disk on %2 to move</source>
        <translation>%1: Auf %2 liegt keine Scheibe, die bewegt werden könnte</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="261"/>
        <source>%1: disk %2 cannot go onto the smaller disk %3</source>
        <translation>%1: Scheibe %2 darf nicht auf die kleinere Scheibe %3 gelegt werden</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="268"/>
        <source>%1: the list holds %2, but the tower needs %3</source>
        <translation>%1: In den Transportanweisungen stehen %2, der Turm braucht aber %3</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="277"/>
        <source>%1: after the last line disk %2 is still on %3, not on Z</source>
        <translation>%1: Nach der letzten Zeile liegt Scheibe %2 noch auf %3, nicht auf Z</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="279"/>
        <source>%1: after the last line disks %2 are still on %3, not on Z</source>
        <translation>%1: Nach der letzten Zeile liegen die Scheiben %2 noch auf %3, nicht auf Z</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="285"/>
        <source>%1: &quot;Anzahl der Züge&quot; shows &quot;%2&quot;, but the list holds %3</source>
        <translation>%1: „Anzahl der Züge“ zeigt „%2“, aber die Liste hat %3</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="300"/>
        <source>%1: not tried: the numbers of disks below it took more than %2 s</source>
        <translation>%1: nicht versucht: Die kleineren Scheibenzahlen brauchten zusammen mehr als %2 s</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="382"/>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="339"/>
        <source>Hint: %1 is called with n below 0: a call with 0 disks must not call again.</source>
        <translation>Hinweis: %1 wird mit n unter 0 aufgerufen: Bei 0 Scheiben muss die Abbruchbedingung greifen, ohne weiteren Aufruf.</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="343"/>
        <source>Hint: %1 is called from %2: each call must pass on fewer disks than it got.</source>
        <translation>Hinweis: %1 wird von %2 aus aufgerufen: Jeder Aufruf muss weniger Scheiben weitergeben, als er bekommen hat.</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="331"/>
        <source>Hint: in C++, &quot;%1&quot; + n does not join the number n to the string: it skips the string&apos;s first n characters. Write &quot;%1&quot; + QString::number(n).</source>
        <translation>Hinweis: In C++ hängt &quot;%1&quot; + n die Zahl n nicht an die Zeichenkette an, sondern überspringt deren erste n Zeichen. Schreibe &quot;%1&quot; + QString::number(n).</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="336"/>
        <source>Hint: &quot;Anzahl der Züge&quot; shows the counter i when the routine returns: count each move with ++i.</source>
        <translation>Hinweis: „Anzahl der Züge“ zeigt den Zähler i, wenn die Routine zurückkehrt: Zähle jeden Zug mit ++i.</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="347"/>
        <source>Hint: each call must pass on fewer disks than it got, and a call with 0 disks must not call again.</source>
        <translation>Hinweis: Jeder Aufruf muss weniger Scheiben weitergeben, als er bekommen hat, und bei 0 Scheiben muss die Abbruchbedingung greifen, ohne weiteren Aufruf.</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="350"/>
        <source>Hint: line %1 is the same as the line before it.</source>
        <translation>Hinweis: Zeile %1 ist dieselbe wie die Zeile davor.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../reports/verdictwords.cpp" line="355"/>
        <source>Hint: the list holds the moves for %n disk(s), one fewer than asked for.</source>
        <translation>
            <numerusform>Hinweis: Die Liste enthält die Züge für %n Scheibe, eine weniger als verlangt.</numerusform>
            <numerusform>Hinweis: Die Liste enthält die Züge für %n Scheiben, eine weniger als verlangt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../checker/check-exercise.cpp" line="44"/>
        <source>Runs the transport routine through the exercise window for 0 to %1 disks and says whether each list is right.</source>
        <translation>Lässt die Transportroutine im Übungsfenster mit 0 bis %1 Scheiben laufen und sagt, ob die Transportanweisungen jeweils richtig sind.</translation>
    </message>
    <message>
        <location filename="../../checker/check-exercise.cpp" line="49"/>
        <source>Prints the table as JSON.</source>
        <translation>Gibt die Tabelle als JSON aus.</translation>
    </message>
    <message>
        <location filename="../../checker/check-exercise.cpp" line="51"/>
        <source>Also writes the table as JUnit XML into FILE.</source>
        <translation>Schreibt die Tabelle außerdem als JUnit-XML in die DATEI.</translation>
    </message>
    <message>
        <location filename="../../checker/check-exercise.cpp" line="52"/>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
</context>
<context>
    <name>submissions</name>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="95"/>
        <source>%1 is a link, which is not followed</source>
        <translation>%1 ist eine Verknüpfung, der nicht gefolgt wird</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="97"/>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="99"/>
        <source>cannot read %1</source>
        <translation>%1 lässt sich nicht lesen</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="101"/>
        <source>the file is larger than %1 MB</source>
        <translation>die Datei ist größer als %1 MB</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="103"/>
        <source>the folder cannot be read</source>
        <translation>der Ordner lässt sich nicht lesen</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="105"/>
        <source>a path in the folder is too long for this system to reach, and no uhanoi.cpp is found above it</source>
        <translation>ein Pfad im Ordner ist zu lang, als dass dieses System ihn erreicht, und darüber liegt keine uhanoi.cpp</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="108"/>
        <source>the folder holds no uhanoi.cpp</source>
        <translation>der Ordner enthält keine uhanoi.cpp</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="110"/>
        <source>cannot write %1</source>
        <translation>%1 lässt sich nicht schreiben</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="306"/>
        <source>no file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="308"/>
        <source>too long</source>
        <translation>zu lange gedauert</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="310"/>
        <source>building took longer than %1 s</source>
        <translation>das Übersetzen dauerte länger als %1 s</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="313"/>
        <source>limit</source>
        <translation>Limit</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="317"/>
        <source>not built</source>
        <translation>nicht übersetzt</translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="319"/>
        <source>does not compile: </source>
        <translation>Die Abgabe lässt sich nicht übersetzen: </translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="77"/>
        <source>started more than %1 processes</source>
        <translation>Die Routine hat mehr als %1 Prozesse gestartet</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="80"/>
        <source>used more than %1</source>
        <translation>Die Routine hat mehr als %1 Speicher belegt</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="82"/>
        <source>used more than %1 s of CPU time</source>
        <translation>Die Routine hat mehr als %1 s Rechenzeit gebraucht</translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="85"/>
        <source>wrote a file larger than %1 MB</source>
        <translation>Die Routine hat eine Datei größer als %1 MB geschrieben</translation>
    </message>
</context>
<context>
    <name>windowtrial</name>
    <message numerus="yes">
        <location filename="../windowtrial.cpp" line="133"/>
        <source>— %n disk(s) —</source>
        <translation>
            <numerusform>— %n Scheibe —</numerusform>
            <numerusform>— %n Scheiben —</numerusform>
        </translation>
    </message>
</context>
</TS>
