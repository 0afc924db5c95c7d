<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutLines</name>
    <message>
        <source>OS: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarCommands</name>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 events written to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The running Nudgel does not answer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot keep a copy to import: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nudgel is running but cannot be reached on the session bus: import the file from its Properties dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The events cannot be saved (%1): nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nudgel is running but cannot be reached on the session bus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarFileButtons</name>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarImport</name>
    <message>
        <source>Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 events added, %2 updated.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Open the Properties dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a new event with the Events Wizard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the desktop clock, or hide it when it is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the sticker, or hide it when it is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the calendar, or hide it when it is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop performing events (the chimes go on).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perform events again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End the running program, saving as Exit does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;nudgel --help&apos; for the options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nudgel! keeps your events and performs them on time. Started without options it runs in the notification area; started again, it hands its request to the copy that runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print every event: name, due date and time, type, recurrence, state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --list or --history: print one JSON array instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the next event to be performed; exit code 1 when none is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print what became of each performance of an event, newest first: when, event, action, what happened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write every event to an iCalendar file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file.ics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add or update events from an iCalendar file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync the events with the calendar server once; exit code 1 when it fails.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option --%1 is given more than once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--disable and --enable exclude each other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export, --import and --sync go alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--list, --next and --history exclude each other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--list, --next and --history cannot be mixed with window commands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--json goes with --list or --history only.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectPage</name>
    <message>
        <source>Incoming mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outcoming mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;eturn address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;ost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po&amp;rt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;CA certificate file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>optional: trusted besides the system&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for a CA certificate file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail servers timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ti&amp;meOut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ho&amp;st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Por&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;imeOut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brea&amp;k remote connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar &amp;address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://server/calendars/me/events/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwor&amp;d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync e&amp;very</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes (0: by hand only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sy&amp;nc now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calendar is synced as soon as this dialog closes, with the settings it leaves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer *.der);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CA certificate file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopClock</name>
    <message>
        <source>&amp;Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;On top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide &amp;seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Wayland the desktop alone decides which window stays on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopSwitches</name>
    <message>
        <source>Also sho&amp;w as desktop notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at lo&amp;gin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EvGridModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventTexts</name>
    <message>
        <source>Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch/Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check mailbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colo&amp;r:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Nudgel! Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Nudgel! Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>When</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What happened</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failures only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HostChoice</name>
    <message>
        <source>the machine that made it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyringGate</name>
    <message>
        <source>the keyring did not answer within %1 s: the mail password could not be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MissedEventsModel</name>
    <message>
        <source>interrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missed at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run %1 now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MissedEventsWindow</name>
    <message>
        <source>Missed events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dismiss all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” ends your session or turns the computer off. Run it now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NudgelApplication</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageStyle</name>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParamPage</name>
    <message>
        <source>Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At 1&amp;5 and 45 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound &amp;file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At &amp;30 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;alk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound f&amp;ile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hourly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So&amp;und</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tal&amp;k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound fi&amp;le</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default sound file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sou&amp;nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show notifi&amp;cations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;missed events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The talking clock speaks English.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteCopy</name>
    <message>
        <source>the running copy is slow to answer; waiting for it (up to %1 s)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RequestDispatcher</name>
    <message>
        <source>Nudgel is still starting: try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nudgel has a window open: close it, then import again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptCommands</name>
    <message>
        <source>cannot read the history %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the running copy does not answer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the event file %1: it is not an event file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the event file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the event file %1 now: another program holds it, or it may not be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>took over the lock file %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no session bus; a second start will not reach this copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the running copy (process %1) could not be reached: there is no session bus (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the running copy (process %1) could not be reached: it takes no requests on the session bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the running copy (process %1) does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the running copy (process %1) refused the request: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nudgel! cannot start: the lock file %1 is in the way (%2) and cannot be removed. Remove it, then start the program again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StickerPage</name>
    <message>
        <source>&amp;Show sticker on startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nudgel!  Version 4.1
© 2026 Corvanish Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSchedForm</name>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;month(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;day(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;hour(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mi&amp;nute(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recur till</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recur till</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStickerForm</name>
    <message>
        <source>Sticker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click to write a note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TcfgForm</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ty&amp;pe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inacti&amp;ve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete on co&amp;mpletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per&amp;form on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perform if late b&amp;y at most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When it passed while the program was not watching (off, asleep, switched off). 0: never by itself, it is listed as missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;curring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schedule...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No additional parameters for this event type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch/Open  - additional parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pat&amp;h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Param&amp;eters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdown  - additional parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdo&amp;wn type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail message additional parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;o</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Su&amp;bject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messa&amp;ge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open URL  - additional parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UR&amp;L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup message  - additional parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interva&amp;l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vol&amp;ume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The event&apos;s sound plays this loud, in percent of the system&apos;s volume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeText</name>
    <message>
        <source>today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: nothing planned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TnudCalForm</name>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TnudForm</name>
    <message>
        <source>Cannot save events: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in system registry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nudgel is importing another calendar: try again when it is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nudgel has a window open: close it, then import again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>But the events cannot be saved (%1): they are kept until Nudgel ends. Make room, then import again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar sync: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TnudNotifForm</name>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TnudWizForm</name>
    <message>
        <source>Events Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to the Nudgel! Events Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This wizard will help you to create new event.

Click the &quot;Next&quot; button to proceed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select new event&apos;s name and click &quot;Next&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;ame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &amp;on completion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select new event&apos;s type and click &quot;Next&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event t&amp;ype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select shutdown type and click &quot;Next&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdo&amp;wn type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select application or document and click &quot;Next&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;ath</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para&amp;meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select mail message parameters and click &quot;Next&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select URL to open and click &quot;Next&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select startup interval and click &quot;Next&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select event&apos;s custom sound file and click &quot;Next&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sound file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select event&apos;s date and time and click &quot;Next&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select event&apos;s recurrence and click &quot;Finish&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rec&amp;urring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;month(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d&amp;ay(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;hour(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minute(&amp;s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recur till</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recur till</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perform if late b&amp;y at most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When it passed while the program was not watching (off, asleep, switched off). 0: never by itself, it is listed as missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The event&apos;s sound plays this loud, in percent of the system&apos;s volume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Nudgel! (disabled)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Properties...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wizard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show stick&amp;er</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show calen&amp;dar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disab&amp;le</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enab&amp;le</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide &amp;clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide stick&amp;er</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide calen&amp;dar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
