// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Reports, with the wall-clock time, when windows become viewable on an X server: the tray icon once the tray host
// has taken it in, a top-level window once the window manager shows its frame. measure_running.sh reads it.
//
// Usage: window_watch [-- program args...]
// Prints "start <seconds> <pid>" when it starts the program (the time just before the fork), then for each window
// that becomes viewable "viewable <seconds> <_NET_WM_PID> <WM_CLASS instance> <WM_NAME>". It runs until it is
// stopped.
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <set>
#include <string>

namespace {
double now()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

std::string nameOf(Display* dpy, Window w)
{
    char* name = nullptr;
    std::string result;
    if (XFetchName(dpy, w, &name) && name)
        result = name;
    if (name)
        XFree(name);
    return result.empty() ? std::string("-") : result;
}

std::string classOf(Display* dpy, Window w)
{
    XClassHint hint{};
    std::string result = "-";
    if (XGetClassHint(dpy, w, &hint)) {
        if (hint.res_name)
            result = hint.res_name;
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    return result;
}

// The process that made the window (_NET_WM_PID), or 0.
long pidOf(Display* dpy, Window w)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    const Atom atom = XInternAtom(dpy, "_NET_WM_PID", False);
    if (XGetWindowProperty(dpy, w, atom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data && count == 1 && format == 32)
        pid = *reinterpret_cast<long*>(data);
    if (data)
        XFree(data);
    return pid;
}

bool viewable(Display* dpy, Window w)
{
    XWindowAttributes attrs{};
    return XGetWindowAttributes(dpy, w, &attrs) && attrs.map_state == IsViewable;
}

struct Watch
{
    Display* dpy;
    Window root;
    std::set<Window> clients; // windows programs made at the top level (before any reparenting)
    std::set<Window> shown;   // clients reported viewable and not unmapped since

    void report(Window w, double t)
    {
        if (shown.count(w) || !viewable(dpy, w))
            return;
        shown.insert(w);
        std::printf("viewable %.6f %ld %s %s\n", t, pidOf(dpy, w), classOf(dpy, w).c_str(), nameOf(dpy, w).c_str());
        std::fflush(stdout);
    }

    // A frame or a parent came up: every client below it may have become viewable.
    void reportBelow(Window w, double t)
    {
        if (clients.count(w))
            report(w, t);
        Window r = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(dpy, w, &r, &parent, &children, &count))
            return;
        for (unsigned i = 0; i < count; ++i)
            reportBelow(children[i], t);
        if (children)
            XFree(children);
    }

    void track(Window w, double t)
    {
        clients.insert(w);
        XSelectInput(dpy, w, StructureNotifyMask);
        report(w, t); // it may have come up before it was watched
    }
};

int ignoreErrors(Display*, XErrorEvent*)
{
    return 0; // windows vanish while they are looked at
}
} // namespace

int main(int argc, char** argv)
{
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "window_watch: no X display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    Watch watch{dpy, DefaultRootWindow(dpy), {}, {}};
    XSelectInput(dpy, watch.root, SubstructureNotifyMask);
    XSync(dpy, False);

    int first = 1;
    if (first < argc && std::string(argv[first]) == "--")
        ++first;
    if (first < argc) {
        const double t = now();
        const pid_t pid = fork();
        if (pid == 0) {
            execvp(argv[first], argv + first);
            _exit(127);
        }
        std::printf("start %.6f %d\n", t, int(pid));
        std::fflush(stdout);
    }

    for (;;) {
        XEvent ev;
        XNextEvent(dpy, &ev);
        const double t = now();
        switch (ev.type) {
        case CreateNotify:
            if (ev.xcreatewindow.parent == watch.root)
                watch.track(ev.xcreatewindow.window, t);
            break;
        case MapNotify:
            watch.reportBelow(ev.xmap.window, t);
            break;
        case UnmapNotify:
            watch.shown.erase(ev.xunmap.window);
            break;
        case ReparentNotify:
            if (watch.clients.count(ev.xreparent.window))
                watch.report(ev.xreparent.window, t);
            break;
        default:
            break;
        }
    }
}
