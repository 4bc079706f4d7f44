// The exercise window with the student's routine, run once for a judge: check-exercise and
// show-exercise start this program count by count and read what it tells them on their own pipe.
//
//   exercise-trial --disks N --report PIPE [--judge PID] [--record-calls]

#include "trial/trialchild.h"

int main(int argc, char *argv[])
{
    return trialchild::run(argc, argv);
}
