/* Starts a program on the current X display and measures it from outside, the same way for every
 * program: the time from launch to the first paint of its window (DAMAGE on the window), its
 * resident and proportional set size once painted, and optionally the time from releasing a
 * synthetic click at (x, y) of the window to the repaint that answers it.
 *
 *   probe [--clicks N X Y] -- program [arguments]
 *
 * Prints "firstpaint_ms rss_kb pss_kb" and, with --clicks, one latency in ms per line after it.
 */
#define _GNU_SOURCE
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static xcb_connection_t *c;
static uint8_t damage_event;
static xcb_window_t painted_window;

/* Waits for a damage report on a window bigger than 1x1 (Qt's helper windows are 1x1). */
static int wait_for_damage(double deadline)
{
    for (;;) {
        xcb_generic_event_t *e;
        while (!(e = xcb_poll_for_event(c))) {
            if (xcb_connection_has_error(c) || now_ms() > deadline)
                return 0;
            usleep(200);
        }
        const uint8_t type = e->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const xcb_create_notify_event_t *n = (void *)e;
            xcb_damage_create(c, xcb_generate_id(c), n->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(c);
        } else if (type == damage_event + XCB_DAMAGE_NOTIFY) {
            const xcb_damage_notify_event_t *n = (void *)e;
            xcb_damage_subtract(c, n->damage, XCB_NONE, XCB_NONE);
            xcb_flush(c);
            if (n->geometry.width > 1 && n->geometry.height > 1) {
                painted_window = n->drawable;
                free(e);
                return 1;
            }
        }
        free(e);
    }
}

static void read_memory(pid_t pid, long *rss, long *pss)
{
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/smaps_rollup", (int)pid);
    FILE *f = fopen(path, "r");
    *rss = *pss = -1;
    if (!f)
        return;
    while (fgets(line, sizeof line, f)) {
        sscanf(line, "Rss: %ld kB", rss);
        sscanf(line, "Pss: %ld kB", pss);
    }
    fclose(f);
}

static void button(uint8_t type, int16_t x, int16_t y)
{
    xcb_test_fake_input(c, type, 1, XCB_CURRENT_TIME, XCB_NONE, x, y, 0);
    xcb_flush(c);
}

int main(int argc, char **argv)
{
    int clicks = 0, click_x = 0, click_y = 0, first = 1;
    if (argc > 4 && strcmp(argv[1], "--clicks") == 0) {
        clicks = atoi(argv[2]);
        click_x = atoi(argv[3]);
        click_y = atoi(argv[4]);
        first = 5;
    }
    if (first >= argc || strcmp(argv[first], "--") != 0 || first + 1 >= argc) {
        fprintf(stderr, "usage: probe [--clicks N X Y] -- program [arguments]\n");
        return 2;
    }

    c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c))
        return 2;
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present)
        return 2;
    damage_event = damage->first_event;
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), NULL));
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    const double start = now_ms();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first + 1], argv + first + 1);
        _exit(127);
    }
    int status = 1;
    if (!wait_for_damage(start + 20000)) {
        fprintf(stderr, "no paint\n");
        goto end;
    }
    const double painted = now_ms();
    long rss, pss;
    read_memory(pid, &rss, &pss);
    printf("%.2f %ld %ld\n", painted - start, rss, pss);

    if (clicks > 0) {
        xcb_translate_coordinates_reply_t *at = xcb_translate_coordinates_reply(
                c, xcb_translate_coordinates(c, painted_window, screen->root, click_x, click_y),
                NULL);
        /* Let the window finish its first paints before clicking. */
        while (wait_for_damage(now_ms() + 200))
            ;
        for (int i = 0; i < clicks; ++i) {
            xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, screen->root,
                                at->dst_x, at->dst_y, 0);
            button(XCB_BUTTON_PRESS, at->dst_x, at->dst_y);
            /* The pressed button repaints first; the click belongs to the release. */
            wait_for_damage(now_ms() + 1000);
            const double released = now_ms();
            button(XCB_BUTTON_RELEASE, at->dst_x, at->dst_y);
            if (!wait_for_damage(released + 1000)) {
                fprintf(stderr, "no repaint after click %d\n", i);
                goto end;
            }
            printf("%.3f\n", now_ms() - released);
            while (wait_for_damage(now_ms() + 5))
                ;
        }
        free(at);
    }
    status = 0;
end:
    fflush(stdout);
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    xcb_disconnect(c);
    return status;
}
