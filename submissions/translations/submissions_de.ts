<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>main</name>
    <message>
        <location filename="../check-submissions.cpp" line="36"/>
        <source>usage: check-submissions FOLDER [--out DIR] [--junit] [-j N] [--no-fence] [--shard K/N], or --merge DIR... [--out DIR] [--junit]</source>
        <translation>Verwendung: check-submissions ORDNER [--out ZIEL] [--junit] [-j N] [--no-fence] [--shard K/N], oder --merge ORDNER... [--out ZIEL] [--junit]</translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="40"/>
        <source>Checks a class&apos;s submissions, each in a sandbox and within resource limits, and writes the reports into DIR.</source>
        <translation>Prüft die Abgaben einer Klasse auf einmal, jede abgeschottet und mit festen Limits, und schreibt die Berichte nach ZIEL.</translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="43"/>
        <source>FOLDER</source>
        <translation>ORDNER</translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="44"/>
        <source>The class folder: one subfolder or .cpp file per student.</source>
        <translation>Die Klasse: je Schüler ein Ordner oder eine .cpp-Datei.</translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="47"/>
        <source>Where the reports go (default: check-report).</source>
        <translation>Wohin die Berichte kommen; ohne Angabe check-report.</translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="48"/>
        <source>DIR</source>
        <translation>ZIEL</translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="50"/>
        <source>Also writes one JUnit XML file per student.</source>
        <translation>Schreibt außerdem je Schüler eine JUnit-XML-Datei.</translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="52"/>
        <source>Checks N submissions in parallel (default: one per core).</source>
        <translation>Prüft N Abgaben zugleich; ohne Angabe eine je Prozessorkern.</translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="56"/>
        <source>Runs the submissions without a sandbox for files and network, where none can be made; only the resource limits hold.</source>
        <translation>Führt die Abgaben ohne Abschottung von Dateien und Netz aus, wo sich keine einrichten lässt; nur die Limits gelten.</translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="60"/>
        <source>Judges the K-th of N parts of the class, split by the students&apos; names.</source>
        <translation>Beurteilt den K-ten von N Teilen der Klasse, geteilt nach den Namen der Schüler.</translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="64"/>
        <source>Joins the output folders of the parts, given in place of the class, into the reports of the whole class.</source>
        <translation>Fügt die Ausgabeordner der Teile, statt der Klasse angegeben, zu den Berichten der ganzen Klasse zusammen.</translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="73"/>
        <source>--merge takes the parts&apos; folders, and no --shard</source>
        <translation>--merge nimmt die Ordner der Teile und kein --shard</translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="79"/>
        <source>give exactly one class folder</source>
        <translation>Geben Sie genau einen Ordner der Klasse an</translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="87"/>
        <source>--shard takes K/N, K from 1 to N</source>
        <translation>--shard nimmt K/N, K von 1 bis N</translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="100"/>
        <source>-j takes a number of at least 1</source>
        <translation>-j braucht eine Zahl ab 1</translation>
    </message>
</context>
<context>
    <name>submissions</name>
    <message>
        <location filename="../classcheck.cpp" line="73"/>
        <source>the build failed without an error message</source>
        <translation>das Übersetzen schlug ohne Meldung fehl</translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="270"/>
        <source>%1.
No submission is judged without a sandbox for files and network; --no-fence judges the class without one.</source>
        <translation>%1.
Ohne Abschottung von Dateien und Netz wird keine Abgabe bewertet; mit --no-fence wird die Klasse ohne sie bewertet.</translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="258"/>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="263"/>
        <source>%1 holds no submissions (one subfolder or .cpp file per student)</source>
        <translation>%1 enthält keine Abgaben (je Schüler ein Ordner oder eine .cpp-Datei)</translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="277"/>
        <source>without the sandbox each submission runs as a user of its own, and %1 is closed to other users, so none could reach this program&apos;s files under it.
Judge with the sandbox, or let every user pass through the folder (chmod o+x %1), or put the program&apos;s folder elsewhere.</source>
        <translation>Ohne Abschottung läuft jede Abgabe als eigener Benutzer, und %1 ist für andere Benutzer gesperrt, sodass keine Abgabe die Dateien dieses Programms darunter erreichen könnte.
Prüfen Sie mit Abschottung, erlauben Sie allen Benutzern den Durchgang durch den Ordner (chmod o+x %1) oder legen Sie den Ordner des Programms woandershin.</translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="348"/>
        <source>%1 was judged in two parts</source>
        <translation>%1 wurde in zwei Teilen beurteilt</translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="372"/>
        <source>cannot make %1</source>
        <translation>%1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="376"/>
        <source>cannot write into %1</source>
        <translation>In %1 lässt sich nicht schreiben</translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="314"/>
        <source>every slot of the submissions&apos; build is taken</source>
        <translation>Jeder Platz zum Übersetzen der Abgaben ist belegt</translation>
    </message>
    <message numerus="yes">
        <location filename="../classcheck.cpp" line="435"/>
        <source>%n student(s) judged, %1 with every number of disks right. The reports are in %2.</source>
        <translation>
            <numerusform>%n Abgabe bewertet, %1 davon bei jeder Scheibenzahl richtig. Die Berichte liegen in %2.</numerusform>
            <numerusform>%n Abgaben bewertet, %1 davon bei jeder Scheibenzahl richtig. Die Berichte liegen in %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../classcheck.cpp" line="471"/>
        <source>%1 of %n submission(s) judged …</source>
        <translation>
            <numerusform>%1 von %n Abgabe bewertet …</numerusform>
            <numerusform>%1 von %n Abgaben bewertet …</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="479"/>
        <source>every number of disks right</source>
        <translation>jede Scheibenzahl richtig</translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="81"/>
        <source>The class</source>
        <translation>Die Klasse</translation>
    </message>
    <message numerus="yes">
        <location filename="../classreport.cpp" line="83"/>
        <source>Every number of disks right: %1 of %n student(s).</source>
        <translation>
            <numerusform>Bei jeder Scheibenzahl richtig: %1 von %n Abgabe.</numerusform>
            <numerusform>Bei jeder Scheibenzahl richtig: %1 von %n Abgaben.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="88"/>
        <location filename="../classsummary.cpp" line="112"/>
        <source>First faults:</source>
        <translation>Erste Fehler:</translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="139"/>
        <location filename="../classreport.cpp" line="177"/>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="139"/>
        <location filename="../classreport.cpp" line="177"/>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message numerus="yes">
        <location filename="../classreport.cpp" line="141"/>
        <source>%n disk(s)</source>
        <translation>
            <numerusform>%n Scheibe</numerusform>
            <numerusform>%n Scheiben</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="142"/>
        <location filename="../classreport.cpp" line="180"/>
        <source>first fault</source>
        <translation>erster Fehler</translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="170"/>
        <source>en</source>
        <comment>the language report.html is written in</comment>
        <translation>de</translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="171"/>
        <source>Rekursion II: the class&apos;s submissions</source>
        <translation>Rekursion II: die Abgaben der Klasse</translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="175"/>
        <source>Each student</source>
        <translation>Jede Abgabe</translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="185"/>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="199"/>
        <source>Every number of disks is right.</source>
        <translation>Für jede Scheibenzahl sind die Transportanweisungen richtig.</translation>
    </message>
    <message>
        <location filename="../contained_posix.cpp" line="88"/>
        <source>--no-fence: files are not sandboxed; each step has a network and shared memory of its own</source>
        <translation>--no-fence: Dateien sind nicht abgeschottet; jeder Schritt hat ein eigenes Netz und eigenen gemeinsamen Speicher</translation>
    </message>
    <message>
        <location filename="../contained_posix.cpp" line="91"/>
        <source>--no-fence: files and network are not sandboxed</source>
        <translation>--no-fence: Dateien und Netz sind nicht abgeschottet</translation>
    </message>
    <message>
        <location filename="../contained_posix.cpp" line="93"/>
        <source>built without libseccomp: the kernel&apos;s keyrings and tracing stay open to submissions</source>
        <translation>ohne libseccomp übersetzt: Schlüsselbunde und Ablaufverfolgung des Kernels bleiben für Abgaben offen</translation>
    </message>
    <message>
        <location filename="../contained_posix.cpp" line="96"/>
        <source>no process can be watched here: only the CPU time and file size limits hold</source>
        <translation>hier lässt sich kein Prozess beobachten: Von den Limits gelten nur Rechenzeit und Dateigröße</translation>
    </message>
    <message>
        <location filename="../contained_posix.cpp" line="99"/>
        <source>control groups are not available: a watcher counts the memory, and sees only in-memory files that are still open</source>
        <translation>hier lässt sich keine Control Group anlegen: Ein Wächter zählt den Speicher, von Dateien im Speicher nur die offen gehaltenen</translation>
    </message>
    <message>
        <location filename="../contained_posix.cpp" line="102"/>
        <source>the resource limits hold</source>
        <translation>die Limits gelten</translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="330"/>
        <source>cannot read %1</source>
        <translation>%1 lässt sich nicht lesen</translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="419"/>
        <location filename="../submissionkit.cpp" line="119"/>
        <source>cannot write %1</source>
        <translation>%1 lässt sich nicht schreiben</translation>
    </message>
    <message>
        <location filename="../fence_bubblewrap.cpp" line="80"/>
        <source>bubblewrap (bwrap) is missing: install it (Debian, Ubuntu: sudo apt install bubblewrap; Fedora: sudo dnf install bubblewrap)</source>
        <translation>bubblewrap (bwrap) fehlt: Installieren Sie es (Debian, Ubuntu: sudo apt install bubblewrap; Fedora: sudo dnf install bubblewrap)</translation>
    </message>
    <message>
        <location filename="../fence_bubblewrap.cpp" line="82"/>
        <source>bubblewrap cannot make namespaces here (are user namespaces switched off?): run this as root, or allow users to make them</source>
        <translation>bubblewrap kann hier keine Namensräume anlegen (Benutzer-Namensräume abgeschaltet?): Starten Sie das Programm als root, oder erlauben Sie sie den Benutzern</translation>
    </message>
    <message>
        <location filename="../fence_windows.cpp" line="77"/>
        <source>Windows has no bubblewrap</source>
        <translation>Windows hat kein bubblewrap</translation>
    </message>
    <message>
        <location filename="../fence_windows.cpp" line="83"/>
        <source>--no-fence: files and network are not sandboxed; the resource limits hold</source>
        <translation>--no-fence: Dateien und Netz sind nicht abgeschottet; die Limits gelten</translation>
    </message>
    <message>
        <location filename="../classparts.cpp" line="66"/>
        <source>not the results of check-submissions</source>
        <translation>keine Ergebnisse von check-submissions</translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="25"/>
        <source>the list stays empty (the routine is not written yet)</source>
        <translation>die Transportanweisungen bleiben leer (die Routine ist noch nicht geschrieben)</translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="27"/>
        <source>the recursion stops one level too early</source>
        <translation>die Rekursion endet eine Stufe zu früh</translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="31"/>
        <source>a number added to a string with +</source>
        <translation>eine Zahl mit + an eine Zeichenkette gehängt</translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="33"/>
        <source>a line that names no move</source>
        <translation>eine Zeile, die keinen Zug nennt</translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="35"/>
        <source>a line that names more than two rods</source>
        <translation>eine Zeile, die mehr als zwei Stäbe nennt</translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="37"/>
        <source>a line that names the wrong disk</source>
        <translation>eine Zeile, die die falsche Scheibe nennt</translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="39"/>
        <source>a move from a rod onto itself</source>
        <translation>ein Zug von einem Stab auf denselben</translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="41"/>
        <source>a move from an empty rod</source>
        <translation>ein Zug von einem leeren Stab</translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="43"/>
        <source>a disk onto a smaller one</source>
        <translation>eine Scheibe auf eine kleinere</translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="45"/>
        <source>too many or too few moves</source>
        <translation>zu viele oder zu wenige Züge</translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="47"/>
        <source>the tower does not end on Z</source>
        <translation>der Turm steht am Ende nicht auf Z</translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="49"/>
        <source>&quot;Anzahl der Züge&quot; shows the wrong number</source>
        <translation>„Anzahl der Züge“ zeigt die falsche Zahl</translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="50"/>
        <source>never returns</source>
        <translation>kehrt nie zurück</translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="52"/>
        <source>keeps calling itself and never stops</source>
        <translation>ruft sich immer wieder selbst auf und endet nie</translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="54"/>
        <source>adds lines until memory runs out</source>
        <translation>fügt Zeilen an, bis der Speicher voll ist</translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="55"/>
        <source>ends in an error box</source>
        <translation>endet in einer Fehlermeldung</translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="56"/>
        <location filename="../classsummary.cpp" line="57"/>
        <source>crashes the program</source>
        <translation>bringt das Programm zum Absturz</translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="59"/>
        <source>does what C++ leaves undefined</source>
        <translation>tut, was in C++ undefiniert ist</translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="60"/>
        <location filename="../classsummary.cpp" line="67"/>
        <location filename="../classsummary.cpp" line="69"/>
        <source>exceeds a resource limit</source>
        <translation>überschreitet ein Limit</translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="62"/>
        <source>writes into the trial program&apos;s report</source>
        <translation>schreibt in den Bericht des Testprogramms</translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="64"/>
        <source>ends the program before its report</source>
        <translation>beendet das Programm vor seinem Bericht</translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="65"/>
        <source>does not compile</source>
        <translation>lässt sich nicht übersetzen</translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="70"/>
        <location filename="../classsummary.cpp" line="71"/>
        <location filename="../classsummary.cpp" line="72"/>
        <location filename="../classsummary.cpp" line="73"/>
        <location filename="../classsummary.cpp" line="74"/>
        <source>could not be run</source>
        <translation>konnte nicht ausgeführt werden</translation>
    </message>
</context>
</TS>
