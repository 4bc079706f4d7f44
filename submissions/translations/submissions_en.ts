<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>main</name>
    <message>
        <location filename="../check-submissions.cpp" line="24"/>
        <source>usage: check-submissions FOLDER [--out DIR] [--junit] [-j N]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="27"/>
        <source>Checks a class&apos;s submissions at once, each fenced off and held to limits, and writes the reports into DIR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="30"/>
        <source>FOLDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="31"/>
        <source>The class: a folder or a .cpp file a student.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="33"/>
        <source>Where the reports go; check-report unless given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="34"/>
        <source>DIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="36"/>
        <source>Writes a JUnit XML file a student besides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="38"/>
        <source>Checks N submissions at once; one a core unless given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="46"/>
        <source>one class folder, no more and no less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../check-submissions.cpp" line="58"/>
        <source>at least one submission at once</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>submissions</name>
    <message>
        <location filename="../classcheck.cpp" line="55"/>
        <source>the build failed without a word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="95"/>
        <location filename="../classcheck.cpp" line="98"/>
        <source>no file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="117"/>
        <source>too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="118"/>
        <source>building took longer than %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="121"/>
        <source>limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="125"/>
        <source>not built</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="126"/>
        <source>does not compile: </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../classcheck.cpp" line="169"/>
        <source>%n disk(s): %1</source>
        <translation>
            <numerusform>%n disk: %1</numerusform>
            <numerusform>%n disks: %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="217"/>
        <source>%1 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="222"/>
        <source>%1 holds no submissions (a folder or a .cpp file a student)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="233"/>
        <source>cannot make %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="240"/>
        <source>cannot write into %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="258"/>
        <source>every slot of the submissions&apos; build is taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="297"/>
        <source>every count right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="129"/>
        <location filename="../classreport.cpp" line="161"/>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="129"/>
        <location filename="../classreport.cpp" line="161"/>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../classreport.cpp" line="131"/>
        <source>%n disk(s)</source>
        <translation>
            <numerusform>%n disk</numerusform>
            <numerusform>%n disks</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="132"/>
        <location filename="../classreport.cpp" line="164"/>
        <source>first fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="156"/>
        <source>en</source>
        <comment>the language report.html is written in</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="157"/>
        <source>Rekursion II: the class&apos;s submissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="169"/>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classreport.cpp" line="182"/>
        <source>Every count is right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../contained_posix.cpp" line="82"/>
        <source>%1: files and network are not fenced off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../contained_posix.cpp" line="84"/>
        <source>no process can be watched here: of the limits only CPU time and file size hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../contained_posix.cpp" line="87"/>
        <source>no control group may be made here: a watcher counts the memory, of files in memory only those held open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../contained_posix.cpp" line="90"/>
        <source>the limits hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../fence_bubblewrap.cpp" line="80"/>
        <source>bubblewrap (bwrap) is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../fence_bubblewrap.cpp" line="81"/>
        <source>bubblewrap cannot make namespaces here (user namespaces are off?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sandbox.cpp" line="113"/>
        <source>started more than %1 processes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sandbox.cpp" line="115"/>
        <source>used more than %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sandbox.cpp" line="117"/>
        <source>used more than %1 s of CPU time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sandbox.cpp" line="119"/>
        <source>wrote a file larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../submissionfolder.cpp" line="19"/>
        <source>%1 is a link, which is not followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../submissionfolder.cpp" line="28"/>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../submissionfolder.cpp" line="30"/>
        <location filename="../submissionkit.cpp" line="134"/>
        <source>cannot read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../submissionfolder.cpp" line="42"/>
        <source>the folder cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../submissionfolder.cpp" line="45"/>
        <source>the folder holds no uhanoi.cpp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../submissionfolder.cpp" line="55"/>
        <source>the file is larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../classcheck.cpp" line="287"/>
        <location filename="../submissionkit.cpp" line="98"/>
        <location filename="../submissionkit.cpp" line="142"/>
        <source>cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
