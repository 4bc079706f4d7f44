/* A raw Xlib window that draws one string: the floor of any X program. */
#include <X11/Xlib.h>
#include <string.h>

int main(void)
{
    Display *display = XOpenDisplay(NULL);
    if (!display)
        return 1;
    const int screen = DefaultScreen(display);
    Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 514, 558, 0,
                                        BlackPixel(display, screen), WhitePixel(display, screen));
    /* Expose is selected before the window is mapped, or the first one could be missed and the
       window stay blank. */
    XSelectInput(display, window, ExposureMask);
    XMapWindow(display, window);
    const char *text = "Der Turm von Hanoi";
    for (XEvent event;;) {
        XNextEvent(display, &event);
        /* The text is drawn again on each Expose; y = 30 is its baseline, not its top. */
        if (event.type == Expose)
            XDrawString(display, window, DefaultGC(display, screen), 184, 30, text,
                        (int)strlen(text));
    }
}
