<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>checkreport</name>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="291"/>
        <source>%1: not tried: the trial program took %2 s to start its window (more than %3 s) with %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="360"/>
        <source>Hint: the list stays empty for every number of disks. The exercise is the body of transportiere in uhanoi.cpp: write it, build again and check again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="364"/>
        <source>Hint: for every number of disks the list holds the moves for one disk fewer: the recursion stops one level too early, so a call with 1 disk moves nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="289"/>
        <location filename="../../reports/verdictwords.cpp" line="298"/>
        <location filename="../../reports/verdictwords.cpp" line="388"/>
        <source>not tried</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../../reports/verdictwords.cpp" line="398"/>
        <source>The routine opened %n box(es) (message boxes or other dialogs)</source>
        <translation>
            <numerusform>The routine opened %n box (message boxes or other dialogs)</numerusform>
            <numerusform>The routine opened %n boxes (message boxes or other dialogs)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../reports/verdictwords.cpp" line="401"/>
        <source>%1; each was answered with the default button.</source>
        <translation>
            <numerusform>%1; it was answered with the default button.</numerusform>
            <numerusform>%1; each was answered with the default button.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../reports/verdictwords.cpp" line="403"/>
        <source>%1; %n of them was answered with the default button.</source>
        <translation>
            <numerusform>%1; %n of them was answered with the default button.</numerusform>
            <numerusform>%1; %n of them were answered with the default button.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>checktable</name>
    <message>
        <location filename="../../reports/checktable.cpp" line="26"/>
        <source>disks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/checktable.cpp" line="27"/>
        <source>lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/checktable.cpp" line="28"/>
        <source>moves shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/checktable.cpp" line="29"/>
        <source>verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/checktable.cpp" line="51"/>
        <source>usage: check-exercise [--disks N] [--json] [--junit FILE] (N from 0 to 10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../../reports/checktable.cpp" line="79"/>
        <source>%n disk(s): not tried</source>
        <translation>
            <numerusform>%n disk: not tried</numerusform>
            <numerusform>%n disks: not tried</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../reports/checktable.cpp" line="80"/>
        <source>%1 to %2 disks: not tried</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/checktable.cpp" line="93"/>
        <source>That number of disks is right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/checktable.cpp" line="94"/>
        <source>Every number of disks is right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/checktable.cpp" line="98"/>
        <source>First fault: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/checktable.cpp" line="107"/>
        <source>See it step by step: %1 --disks %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <location filename="../commandline.cpp" line="25"/>
        <source>Runs the routine for N disks only (0 to %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../commandline.cpp" line="32"/>
        <source>The trial program to run the routine in (default: exercise-trial beside this program).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../commandline.cpp" line="58"/>
        <source>unexpected argument: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../commandline.cpp" line="70"/>
        <source>the number of disks goes from 0 to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>crash</name>
    <message>
        <location filename="../../reports/endingwords.cpp" line="32"/>
        <source>segmentation fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="33"/>
        <source>bus error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="35"/>
        <source>illegal instruction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="37"/>
        <source>floating-point exception, such as a division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="39"/>
        <source>abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="41"/>
        <source>killed, perhaps because memory ran out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="42"/>
        <source>CPU time limit exceeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="43"/>
        <source>file size limit exceeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="71"/>
        <source>signal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="44"/>
        <source>access violation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="45"/>
        <source>stack overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="47"/>
        <source>integer division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="48"/>
        <source>array bounds exceeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="50"/>
        <source>privileged instruction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="51"/>
        <source>in-page error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="52"/>
        <source>breakpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="54"/>
        <source>a DLL it needs was not found: put the Qt DLLs beside it, or Qt&apos;s bin folder on PATH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="58"/>
        <source>a DLL it found is of another version: it was built against another Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="62"/>
        <source>a DLL it found is not for 64-bit Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="63"/>
        <source>heap corruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="65"/>
        <source>stack buffer overrun, or abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="69"/>
        <source>exception 0x%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>exercisecheck</name>
    <message numerus="yes">
        <location filename="../../reports/verdictwords.cpp" line="57"/>
        <source>%n disk(s)</source>
        <translation>
            <numerusform>%n disk</numerusform>
            <numerusform>%n disks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../reports/verdictwords.cpp" line="37"/>
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n line</numerusform>
            <numerusform>%n lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../reports/verdictwords.cpp" line="42"/>
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n move</numerusform>
            <numerusform>%n moves</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../reports/rodspicture.cpp" line="70"/>
        <source>from, to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/rodspicture.cpp" line="70"/>
        <source>from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/rodspicture.cpp" line="72"/>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="80"/>
        <source>exit status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="163"/>
        <source>the trial program could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="157"/>
        <source>a limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="148"/>
        <source>the routine wrote into the trial program&apos;s report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="186"/>
        <source>ended before its window started, exit status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="196"/>
        <source>its report ended early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="184"/>
        <source>could not start its window (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="87"/>
        <source>the routine exceeded a resource limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="98"/>
        <source>the routine wrote past the end of a string or an array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="99"/>
        <source>the routine read past the end of a string or an array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="101"/>
        <source>the routine used memory after it was freed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="103"/>
        <source>the routine used a local variable after its block had ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="105"/>
        <source>the routine let a signed number overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="107"/>
        <source>the routine did what C++ leaves undefined (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="129"/>
        <source>no return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="131"/>
        <source>%1: Start did not return within %2 s (a loop that never ends?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="136"/>
        <source>undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="141"/>
        <source>forged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="143"/>
        <source>%1: the routine wrote into the trial program&apos;s report, so the report was discarded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="150"/>
        <source>limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="153"/>
        <source>%1: the routine exceeded a resource limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="158"/>
        <source>not tried</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="160"/>
        <source>%1: the trial program could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="165"/>
        <source>not started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="172"/>
        <source>%1: the trial program ended before its window started (exit status %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="176"/>
        <source>%1: the trial program ended before its window started (exit status %2) and said: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="168"/>
        <source>%1: the trial program could not start its window (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="189"/>
        <source>report ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="191"/>
        <source>%1: the trial program ended with status 0 before its report of the window was complete: the routine ended the program or closed the report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="197"/>
        <location filename="../../reports/verdictwords.cpp" line="203"/>
        <source>crashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="199"/>
        <location filename="../../reports/verdictwords.cpp" line="205"/>
        <source>%1: the routine crashed the program (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="209"/>
        <source>Stack overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="211"/>
        <source>%1: the routine kept calling itself and never stopped (stack overflow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="215"/>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="217"/>
        <source>%1: the routine kept adding lines until memory ran out (out of memory)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="221"/>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="223"/>
        <source>%1: Start ended in the error &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="117"/>
        <source>%1, line %2 &apos;%3&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="125"/>
        <source>wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="228"/>
        <source>%1: starts in the middle of the string &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="233"/>
        <source>%1: names %2 rods, but a move names two (from and to)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="239"/>
        <source>%1: names no move (two of the rods Q, Z, H, from and to)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="244"/>
        <source>%1: names disk %2, but disk %3 moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="251"/>
        <source>%1: a disk cannot move from %2 onto %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="256"/>
        <source>%1: there is no disk on %2 to move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="261"/>
        <source>%1: disk %2 cannot go onto the smaller disk %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="268"/>
        <source>%1: the list holds %2, but the tower needs %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="277"/>
        <source>%1: after the last line disk %2 is still on %3, not on Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="279"/>
        <source>%1: after the last line disks %2 are still on %3, not on Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="285"/>
        <source>%1: &quot;Anzahl der Züge&quot; shows &quot;%2&quot;, but the list holds %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="300"/>
        <source>%1: not tried: the numbers of disks below it took more than %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="382"/>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="339"/>
        <source>Hint: %1 is called with n below 0: a call with 0 disks must not call again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="343"/>
        <source>Hint: %1 is called from %2: each call must pass on fewer disks than it got.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="331"/>
        <source>Hint: in C++, &quot;%1&quot; + n does not join the number n to the string: it skips the string&apos;s first n characters. Write &quot;%1&quot; + QString::number(n).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="336"/>
        <source>Hint: &quot;Anzahl der Züge&quot; shows the counter i when the routine returns: count each move with ++i.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="347"/>
        <source>Hint: each call must pass on fewer disks than it got, and a call with 0 disks must not call again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="350"/>
        <source>Hint: line %1 is the same as the line before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../../reports/verdictwords.cpp" line="355"/>
        <source>Hint: the list holds the moves for %n disk(s), one fewer than asked for.</source>
        <translation>
            <numerusform>Hint: the list holds the moves for %n disk, one fewer than asked for.</numerusform>
            <numerusform>Hint: the list holds the moves for %n disks, one fewer than asked for.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../checker/check-exercise.cpp" line="44"/>
        <source>Runs the transport routine through the exercise window for 0 to %1 disks and says whether each list is right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../checker/check-exercise.cpp" line="49"/>
        <source>Prints the table as JSON.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../checker/check-exercise.cpp" line="51"/>
        <source>Also writes the table as JUnit XML into FILE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../checker/check-exercise.cpp" line="52"/>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>submissions</name>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="95"/>
        <source>%1 is a link, which is not followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="97"/>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="99"/>
        <source>cannot read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="101"/>
        <source>the file is larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="103"/>
        <source>the folder cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="105"/>
        <source>a path in the folder is too long for this system to reach, and no uhanoi.cpp is found above it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="108"/>
        <source>the folder holds no uhanoi.cpp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="110"/>
        <source>cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="306"/>
        <source>no file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="308"/>
        <source>too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="310"/>
        <source>building took longer than %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="313"/>
        <source>limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="317"/>
        <source>not built</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/verdictwords.cpp" line="319"/>
        <source>does not compile: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="77"/>
        <source>started more than %1 processes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="80"/>
        <source>used more than %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="82"/>
        <source>used more than %1 s of CPU time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../reports/endingwords.cpp" line="85"/>
        <source>wrote a file larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>windowtrial</name>
    <message numerus="yes">
        <location filename="../windowtrial.cpp" line="133"/>
        <source>— %n disk(s) —</source>
        <translation>
            <numerusform>— %n disk —</numerusform>
            <numerusform>— %n disks —</numerusform>
        </translation>
    </message>
</context>
</TS>
