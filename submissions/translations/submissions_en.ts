<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>main</name>
    <message>
        <location filename="../check-submissions.cpp" line="36"/>
        <source>usage: check-submissions FOLDER [--out DIR] [--junit] [-j N] [--no-fence] [--shard K/N], or --merge DIR... [--out DIR] [--junit]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="40"/>
        <source>Checks a class&apos;s submissions, each in a sandbox and within resource limits, and writes the reports into DIR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="43"/>
        <source>FOLDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="44"/>
        <source>The class folder: one subfolder or .cpp file per student.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="47"/>
        <source>Where the reports go (default: check-report).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="48"/>
        <source>DIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="50"/>
        <source>Also writes one JUnit XML file per student.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="52"/>
        <source>Checks N submissions in parallel (default: one per core).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="56"/>
        <source>Runs the submissions without a sandbox for files and network, where none can be made; only the resource limits hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="60"/>
        <source>Judges the K-th of N parts of the class, split by the students&apos; names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="64"/>
        <source>Joins the output folders of the parts, given in place of the class, into the reports of the whole class.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="73"/>
        <source>--merge takes the parts&apos; folders, and no --shard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="79"/>
        <source>give exactly one class folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="87"/>
        <source>--shard takes K/N, K from 1 to N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="100"/>
        <source>-j takes a number of at least 1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>submissions</name>
    <message>
        <location filename="../classcheck.cpp" line="73"/>
        <source>the build failed without an error message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="270"/>
        <source>%1.
No submission is judged without a sandbox for files and network; --no-fence judges the class without one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="258"/>
        <source>%1 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="263"/>
        <source>%1 holds no submissions (one subfolder or .cpp file per student)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="277"/>
        <source>without the sandbox each submission runs as a user of its own, and %1 is closed to other users, so none could reach this program&apos;s files under it.
Judge with the sandbox, or let every user pass through the folder (chmod o+x %1), or put the program&apos;s folder elsewhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="348"/>
        <source>%1 was judged in two parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="372"/>
        <source>cannot make %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="376"/>
        <source>cannot write into %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="314"/>
        <source>every slot of the submissions&apos; build is taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../classcheck.cpp" line="435"/>
        <source>%n student(s) judged, %1 with every number of disks right. The reports are in %2.</source>
        <translation>
            <numerusform>%n student judged, %1 with every number of disks right. The reports are in %2.</numerusform>
            <numerusform>%n students judged, %1 with every number of disks right. The reports are in %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../classcheck.cpp" line="471"/>
        <source>%1 of %n submission(s) judged …</source>
        <translation>
            <numerusform>%1 of %n submission judged …</numerusform>
            <numerusform>%1 of %n submissions judged …</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="479"/>
        <source>every number of disks right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="81"/>
        <source>The class</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../classreport.cpp" line="83"/>
        <source>Every number of disks right: %1 of %n student(s).</source>
        <translation>
            <numerusform>Every number of disks right: %1 of %n student.</numerusform>
            <numerusform>Every number of disks right: %1 of %n students.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="88"/>
        <location filename="../classsummary.cpp" line="112"/>
        <source>First faults:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="139"/>
        <location filename="../classreport.cpp" line="177"/>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="139"/>
        <location filename="../classreport.cpp" line="177"/>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../classreport.cpp" line="141"/>
        <source>%n disk(s)</source>
        <translation>
            <numerusform>%n disk</numerusform>
            <numerusform>%n disks</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="142"/>
        <location filename="../classreport.cpp" line="180"/>
        <source>first fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="170"/>
        <source>en</source>
        <comment>the language report.html is written in</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="171"/>
        <source>Rekursion II: the class&apos;s submissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="175"/>
        <source>Each student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="185"/>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="199"/>
        <source>Every number of disks is right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../contained_posix.cpp" line="88"/>
        <source>--no-fence: files are not sandboxed; each step has a network and shared memory of its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../contained_posix.cpp" line="91"/>
        <source>--no-fence: files and network are not sandboxed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../contained_posix.cpp" line="93"/>
        <source>built without libseccomp: the kernel&apos;s keyrings and tracing stay open to submissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../contained_posix.cpp" line="96"/>
        <source>no process can be watched here: only the CPU time and file size limits hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../contained_posix.cpp" line="99"/>
        <source>control groups are not available: a watcher counts the memory, and sees only in-memory files that are still open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../contained_posix.cpp" line="102"/>
        <source>the resource limits hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="330"/>
        <source>cannot read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="419"/>
        <location filename="../submissionkit.cpp" line="119"/>
        <source>cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../fence_bubblewrap.cpp" line="80"/>
        <source>bubblewrap (bwrap) is missing: install it (Debian, Ubuntu: sudo apt install bubblewrap; Fedora: sudo dnf install bubblewrap)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../fence_bubblewrap.cpp" line="82"/>
        <source>bubblewrap cannot make namespaces here (are user namespaces switched off?): run this as root, or allow users to make them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../fence_windows.cpp" line="77"/>
        <source>Windows has no bubblewrap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../fence_windows.cpp" line="83"/>
        <source>--no-fence: files and network are not sandboxed; the resource limits hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classparts.cpp" line="66"/>
        <source>not the results of check-submissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="25"/>
        <source>the list stays empty (the routine is not written yet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="27"/>
        <source>the recursion stops one level too early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="31"/>
        <source>a number added to a string with +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="33"/>
        <source>a line that names no move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="35"/>
        <source>a line that names more than two rods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="37"/>
        <source>a line that names the wrong disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="39"/>
        <source>a move from a rod onto itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="41"/>
        <source>a move from an empty rod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="43"/>
        <source>a disk onto a smaller one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="45"/>
        <source>too many or too few moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="47"/>
        <source>the tower does not end on Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="49"/>
        <source>&quot;Anzahl der Züge&quot; shows the wrong number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="50"/>
        <source>never returns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="52"/>
        <source>keeps calling itself and never stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="54"/>
        <source>adds lines until memory runs out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="55"/>
        <source>ends in an error box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="56"/>
        <location filename="../classsummary.cpp" line="57"/>
        <source>crashes the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="59"/>
        <source>does what C++ leaves undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="60"/>
        <location filename="../classsummary.cpp" line="67"/>
        <location filename="../classsummary.cpp" line="69"/>
        <source>exceeds a resource limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="62"/>
        <source>writes into the trial program&apos;s report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="64"/>
        <source>ends the program before its report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="65"/>
        <source>does not compile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classsummary.cpp" line="70"/>
        <location filename="../classsummary.cpp" line="71"/>
        <location filename="../classsummary.cpp" line="72"/>
        <location filename="../classsummary.cpp" line="73"/>
        <location filename="../classsummary.cpp" line="74"/>
        <source>could not be run</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
