// A bare window of a lean toolkit, for reference.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Window.H>

int main(int argc, char *argv[])
{
    Fl_Window window(514, 558, "Rekursion II");
    Fl_Box label(184, 14, 185, 24, "Der Turm von Hanoi");
    window.end();
    window.show(argc, argv);
    return Fl::run();
}
