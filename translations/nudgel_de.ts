<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutLines</name>
    <message>
        <source>OS: %1</source>
        <translation>System: %1</translation>
    </message>
    <message>
        <source>CPU: %1</source>
        <translation>Prozessor: %1</translation>
    </message>
    <message>
        <source>Memory: %1</source>
        <translation>Speicher: %1</translation>
    </message>
</context>
<context>
    <name>CalendarCommands</name>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 events written to %2</source>
        <translation>%1 Ereignisse in %2 geschrieben</translation>
    </message>
    <message>
        <source>The running Nudgel does not answer: %1</source>
        <translation>Das laufende Nudgel antwortet nicht: %1</translation>
    </message>
    <message>
        <source>%1: cannot keep a copy to import: %2</source>
        <translation>%1: Für den Import kann keine Kopie angelegt werden: %2</translation>
    </message>
    <message>
        <source>Nudgel is running but cannot be reached on the session bus: import the file from its Properties dialog</source>
        <translation>Nudgel läuft, ist aber über den Sitzungsbus nicht erreichbar: Importieren Sie die Datei im Dialog „Einstellungen“</translation>
    </message>
    <message>
        <source>The events cannot be saved (%1): nothing was imported.</source>
        <translation>Die Ereignisse können nicht gespeichert werden (%1): Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Nudgel is running but cannot be reached on the session bus</source>
        <translation>Nudgel läuft, ist aber über den Sitzungsbus nicht erreichbar</translation>
    </message>
</context>
<context>
    <name>CalendarFileButtons</name>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>iCalendar-Dateien (*.ics);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export events</source>
        <translation>Ereignisse exportieren</translation>
    </message>
    <message>
        <source>Import events</source>
        <translation>Ereignisse importieren</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>CalendarImport</name>
    <message>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>%1 events added, %2 updated.</source>
        <translation>%1 Ereignisse hinzugefügt, %2 aktualisiert.</translation>
    </message>
</context>
<context>
    <name>CalendarParts</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Tage des Monats</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
</context>
<context>
    <name>CalendarSyncRunner</name>
    <message>
        <source>No calendar address is set (Properties, Connection page).</source>
        <translation>Es ist keine Kalenderadresse eingestellt (Einstellungen, Seite „Verbindung“).</translation>
    </message>
    <message>
        <source>The network plugin cannot be loaded.</source>
        <translation>Das Netzwerkmodul kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>The sync state cannot be saved in %1</source>
        <translation>Der Abgleichstand kann nicht in %1 gespeichert werden</translation>
    </message>
    <message>
        <source>Calendar synced: %1 changed here, %2 sent to the server.</source>
        <translation>Kalender abgeglichen: %1 hier geändert, %2 an den Server gesendet.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Open the Properties dialog.</source>
        <translation>Den Dialog „Einstellungen“ öffnen.</translation>
    </message>
    <message>
        <source>Make a new event with the Events Wizard.</source>
        <translation>Ein neues Ereignis mit dem Ereignis-Assistenten anlegen.</translation>
    </message>
    <message>
        <source>Show the desktop clock, or hide it when it is shown.</source>
        <translation>Die Desktop-Uhr anzeigen oder, wenn sie angezeigt wird, ausblenden.</translation>
    </message>
    <message>
        <source>Show the sticker, or hide it when it is shown.</source>
        <translation>Den Notizzettel anzeigen oder, wenn er angezeigt wird, ausblenden.</translation>
    </message>
    <message>
        <source>Show the calendar, or hide it when it is shown.</source>
        <translation>Den Kalender anzeigen oder, wenn er angezeigt wird, ausblenden.</translation>
    </message>
    <message>
        <source>Stop performing events (the chimes go on).</source>
        <translation>Keine Ereignisse mehr ausführen (die Zeitsignale bleiben).</translation>
    </message>
    <message>
        <source>Perform events again.</source>
        <translation>Ereignisse wieder ausführen.</translation>
    </message>
    <message>
        <source>End the running program, saving as Exit does.</source>
        <translation>Das laufende Programm beenden und dabei wie „Beenden“ speichern.</translation>
    </message>
    <message>
        <source>Try &apos;nudgel --help&apos; for the options.</source>
        <translation>„nudgel --help“ zeigt die Optionen.</translation>
    </message>
    <message>
        <source>Nudgel! keeps your events and performs them on time. Started without options it runs in the notification area; started again, it hands its request to the copy that runs.</source>
        <translation>Nudgel! verwaltet Ihre Ereignisse und führt sie pünktlich aus. Ohne Optionen gestartet, läuft es im Systemabschnitt der Kontrollleiste; erneut gestartet, gibt es seine Anfrage an die laufende Instanz weiter.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Die Version des Programms anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Print every event: name, due date and time, type, recurrence, state.</source>
        <translation>Alle Ereignisse ausgeben: Name, Fälligkeit, Typ, Wiederholung, Status.</translation>
    </message>
    <message>
        <source>With --list or --history: print one JSON array instead.</source>
        <translation>Mit --list oder --history: stattdessen ein JSON-Array ausgeben.</translation>
    </message>
    <message>
        <source>Print the next event to be performed; exit code 1 when none is.</source>
        <translation>Das nächste auszuführende Ereignis ausgeben; Rückgabewert 1, wenn keines ansteht.</translation>
    </message>
    <message>
        <source>Print what became of each performance of an event, newest first: when, event, action, what happened.</source>
        <translation>Ausgeben, was aus jeder Ausführung eines Ereignisses wurde, die neueste zuerst: Zeitpunkt, Ereignis, Aktion, Ergebnis.</translation>
    </message>
    <message>
        <source>Write every event to an iCalendar file.</source>
        <translation>Alle Ereignisse in eine iCalendar-Datei schreiben.</translation>
    </message>
    <message>
        <source>file.ics</source>
        <translation>datei.ics</translation>
    </message>
    <message>
        <source>Add or update events from an iCalendar file.</source>
        <translation>Ereignisse aus einer iCalendar-Datei hinzufügen oder aktualisieren.</translation>
    </message>
    <message>
        <source>Sync the events with the calendar server once; exit code 1 when it fails.</source>
        <translation>Die Ereignisse einmal mit dem Kalenderserver abgleichen; Rückgabewert 1 bei einem Fehler.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>The option --%1 is given more than once.</source>
        <translation>Die Option --%1 ist mehr als einmal angegeben.</translation>
    </message>
    <message>
        <source>--disable and --enable exclude each other.</source>
        <translation>--disable und --enable schließen einander aus.</translation>
    </message>
    <message>
        <source>--export, --import and --sync go alone.</source>
        <translation>--export, --import und --sync stehen allein.</translation>
    </message>
    <message>
        <source>--list, --next and --history exclude each other.</source>
        <translation>--list, --next und --history schließen einander aus.</translation>
    </message>
    <message>
        <source>--list, --next and --history cannot be mixed with window commands.</source>
        <translation>--list, --next und --history können nicht mit Fensterbefehlen gemischt werden.</translation>
    </message>
    <message>
        <source>--json goes with --list or --history only.</source>
        <translation>--json gibt es nur zusammen mit --list oder --history.</translation>
    </message>
</context>
<context>
    <name>ConnectPage</name>
    <message>
        <source>Incoming mail</source>
        <translation>Eingehende E-Mails</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Benutzer</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>&amp;Passwort</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Server</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>P&amp;ort</translation>
    </message>
    <message>
        <source>Outcoming mail</source>
        <translation>Ausgehende E-Mails</translation>
    </message>
    <message>
        <source>R&amp;eturn address</source>
        <translation>Absen&amp;deradresse</translation>
    </message>
    <message>
        <source>H&amp;ost</source>
        <translation>Ser&amp;ver</translation>
    </message>
    <message>
        <source>Po&amp;rt</source>
        <translation>Po&amp;rt</translation>
    </message>
    <message>
        <source>&amp;CA certificate file</source>
        <translation>&amp;CA-Zertifikatsdatei</translation>
    </message>
    <message>
        <source>optional: trusted besides the system&apos;s</source>
        <translation>optional: zusätzlich zu denen des Systems vertraut</translation>
    </message>
    <message>
        <source>...</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Browse for a CA certificate file</source>
        <translation>Eine CA-Zertifikatsdatei suchen</translation>
    </message>
    <message>
        <source>Mail servers timeout</source>
        <translation>Zeitlimit der Mailserver</translation>
    </message>
    <message>
        <source>Ti&amp;meOut</source>
        <translation>&amp;Zeitlimit</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Zeitabgleich</translation>
    </message>
    <message>
        <source>Ho&amp;st</source>
        <translation>S&amp;erver</translation>
    </message>
    <message>
        <source>Por&amp;t</source>
        <translation>Por&amp;t</translation>
    </message>
    <message>
        <source>T&amp;imeOut</source>
        <translation>Zeitl&amp;imit</translation>
    </message>
    <message>
        <source>Remote connection</source>
        <translation>Fernverbindung</translation>
    </message>
    <message>
        <source>Brea&amp;k remote connection</source>
        <translation>&amp;Fernverbindung trennen</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Calendar &amp;address</source>
        <translation>Kalender&amp;adresse</translation>
    </message>
    <message>
        <source>https://server/calendars/me/events/</source>
        <translation>https://server/calendars/me/events/</translation>
    </message>
    <message>
        <source>&amp;Login</source>
        <translation>Anme&amp;ldename</translation>
    </message>
    <message>
        <source>Passwor&amp;d</source>
        <translation>Pass&amp;wort</translation>
    </message>
    <message>
        <source>Sync e&amp;very</source>
        <translation>Abgleic&amp;h alle</translation>
    </message>
    <message>
        <source>minutes (0: by hand only)</source>
        <translation>Minuten (0: nur von Hand)</translation>
    </message>
    <message>
        <source>Sy&amp;nc now</source>
        <translation>&amp;Jetzt abgleichen</translation>
    </message>
    <message>
        <source>The calendar is synced as soon as this dialog closes, with the settings it leaves.</source>
        <translation>Der Kalender wird abgeglichen, sobald dieser Dialog geschlossen wird, mit den Einstellungen, die er hinterlässt.</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer *.der);;All files (*)</source>
        <translation>Zertifikate (*.pem *.crt *.cer *.der);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>CA certificate file</source>
        <translation>CA-Zertifikatsdatei</translation>
    </message>
</context>
<context>
    <name>DesktopClock</name>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Ausblenden</translation>
    </message>
    <message>
        <source>&amp;On top</source>
        <translation>Im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Hide &amp;seconds</source>
        <translation>Se&amp;kunden ausblenden</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Schriftart …</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Farbe …</translation>
    </message>
    <message>
        <source>On Wayland the desktop alone decides which window stays on top</source>
        <translation>Unter Wayland entscheidet allein die Arbeitsfläche, welches Fenster im Vordergrund bleibt</translation>
    </message>
    <message>
        <source>Show &amp;seconds</source>
        <translation>Se&amp;kunden anzeigen</translation>
    </message>
</context>
<context>
    <name>DesktopSwitches</name>
    <message>
        <source>Also sho&amp;w as desktop notification</source>
        <translation>Auch als Desktop-&amp;Benachrichtigung anzeigen</translation>
    </message>
    <message>
        <source>Start at lo&amp;gin</source>
        <translation>Bei&amp;m Anmelden starten</translation>
    </message>
</context>
<context>
    <name>EvGridModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
</context>
<context>
    <name>EventFile</name>
    <message>
        <source>The event file was damaged: %1 events could be read, how many were lost cannot be told</source>
        <translation>Die Ereignisdatei war beschädigt: %1 Ereignisse konnten gelesen werden, wie viele verloren sind, lässt sich nicht sagen</translation>
    </message>
    <message>
        <source>The event file was damaged: %1 events could be read, %2 were lost</source>
        <translation>Die Ereignisdatei war beschädigt: %1 Ereignisse konnten gelesen werden, %2 sind verloren</translation>
    </message>
    <message>
        <source>The damaged file is kept as %1</source>
        <translation>Die beschädigte Datei wird als %1 aufbewahrt</translation>
    </message>
</context>
<context>
    <name>EventTexts</name>
    <message>
        <source>Notification</source>
        <translation>Benachrichtigung</translation>
    </message>
    <message>
        <source>Launch/Open</source>
        <translation>Starten/Öffnen</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>Check mailbox</source>
        <translation>Postfach prüfen</translation>
    </message>
    <message>
        <source>Startup message</source>
        <translation>Startmeldung</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Zeitabgleich</translation>
    </message>
    <message>
        <source>Mail message</source>
        <translation>E-Mail-Nachricht</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>Adresse öffnen</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Colo&amp;r:</source>
        <translation>Fa&amp;rbe:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Nudgel! Help</source>
        <translation>Nudgel!-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>%1 - Nudgel! Help</source>
        <translation>%1 – Nudgel!-Hilfe</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>When</source>
        <translation>Zeitpunkt</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Alle Ereignisse</translation>
    </message>
    <message>
        <source>Failures only</source>
        <translation>Nur Fehlschläge</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>HostChoice</name>
    <message>
        <source>the machine that made it</source>
        <translation>dem Rechner, der es angelegt hat</translation>
    </message>
</context>
<context>
    <name>IcalImport</name>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>BEGIN:%1 is not closed by END:%1</source>
        <translation>BEGIN:%1 wird nicht durch END:%1 abgeschlossen</translation>
    </message>
    <message>
        <source>END:%1 ends no component</source>
        <translation>END:%1 beendet keine Komponente</translation>
    </message>
    <message>
        <source>the file is larger than 64 MB</source>
        <translation>die Datei ist größer als 64 MB</translation>
    </message>
    <message>
        <source>an iCalendar file begins with BEGIN:VCALENDAR</source>
        <translation>eine iCalendar-Datei beginnt mit BEGIN:VCALENDAR</translation>
    </message>
    <message>
        <source>the calendar is not closed by END:VCALENDAR</source>
        <translation>der Kalender wird nicht durch END:VCALENDAR abgeschlossen</translation>
    </message>
    <message>
        <source>not an iCalendar file</source>
        <translation>keine iCalendar-Datei</translation>
    </message>
    <message>
        <source>the event has no start (DTSTART)</source>
        <translation>das Ereignis hat keinen Beginn (DTSTART)</translation>
    </message>
    <message>
        <source>%1 is no valid date or time: %2</source>
        <translation>%1 ist kein gültiges Datum und keine gültige Uhrzeit: %2</translation>
    </message>
    <message>
        <source>the event&apos;s start cannot be read</source>
        <translation>der Beginn des Ereignisses kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: can act on this machine, so it comes switched off</source>
        <translation>%1: kann auf diesem Rechner handeln und wird deshalb ausgeschaltet übernommen</translation>
    </message>
    <message>
        <source>%1: the occurrence of %2 was moved to %3, so it comes as an event of its own; the series repeats as before</source>
        <translation>%1: Der Termin %2 wurde auf %3 verschoben und wird deshalb als eigenes Ereignis übernommen; die Serie wiederholt sich wie bisher</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1 has no valid value: %2</source>
        <translation>%1 hat keinen gültigen Wert: %2</translation>
    </message>
    <message>
        <source>%1: has no alarm, so it comes switched off at its start</source>
        <translation>%1: hat keine Erinnerung und wird deshalb ausgeschaltet zu seinem Beginn übernommen</translation>
    </message>
    <message>
        <source>its alarm is at a fixed moment</source>
        <translation>seine Erinnerung liegt auf einem festen Zeitpunkt</translation>
    </message>
    <message>
        <source>the program cannot repeat it exactly</source>
        <translation>das Programm kann es nicht genau so wiederholen</translation>
    </message>
    <message>
        <source>it repeats in another time zone</source>
        <translation>es wiederholt sich in einer anderen Zeitzone</translation>
    </message>
    <message>
        <source>it has added or left-out dates</source>
        <translation>es hat hinzugefügte oder ausgelassene Termine</translation>
    </message>
    <message>
        <source>its occurrences cannot be worked out</source>
        <translation>seine Termine lassen sich nicht berechnen</translation>
    </message>
    <message>
        <source>its end lies too far ahead to be worked out</source>
        <translation>sein Ende liegt zu weit in der Zukunft, um es zu berechnen</translation>
    </message>
    <message>
        <source>its end falls between two days</source>
        <translation>sein Ende fällt zwischen zwei Tage</translation>
    </message>
    <message>
        <source>%1: repeats by %2, which was simplified (%3): imported once, at %4</source>
        <translation>%1: wiederholt sich nach der Regel %2, die vereinfacht wurde (%3): einmal importiert, für %4</translation>
    </message>
</context>
<context>
    <name>KeyringGate</name>
    <message>
        <source>the keyring did not answer within %1 s: the mail password could not be read</source>
        <translation>der Schlüsselbund hat nicht innerhalb von %1 s geantwortet: das E-Mail-Passwort konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>MissedEventsModel</name>
    <message>
        <source>interrupted</source>
        <translation>unterbrochen</translation>
    </message>
    <message>
        <source>Run now</source>
        <translation>Jetzt ausführen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Missed at</source>
        <translation>Verpasst um</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Run %1 now</source>
        <translation>%1 jetzt ausführen</translation>
    </message>
    <message>
        <source>Dismiss %1</source>
        <translation>%1 verwerfen</translation>
    </message>
</context>
<context>
    <name>MissedEventsWindow</name>
    <message>
        <source>Missed events</source>
        <translation>Verpasste Ereignisse</translation>
    </message>
    <message>
        <source>&amp;Run all</source>
        <translation>&amp;Alle ausführen</translation>
    </message>
    <message>
        <source>&amp;Dismiss all</source>
        <translation>Alle &amp;verwerfen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>“%1” ends your session or turns the computer off. Run it now?</source>
        <translation>„%1“ beendet Ihre Sitzung oder schaltet den Rechner aus. Jetzt ausführen?</translation>
    </message>
</context>
<context>
    <name>NudgelApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>running</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>performed</source>
        <translation>ausgeführt</translation>
    </message>
    <message>
        <source>performed late</source>
        <translation>verspätet ausgeführt</translation>
    </message>
    <message>
        <source>run now</source>
        <translation>von Hand ausgeführt</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>verpasst</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>unterbrochen</translation>
    </message>
    <message>
        <source>dismissed</source>
        <translation>verworfen</translation>
    </message>
    <message>
        <source>snoozed</source>
        <translation>geschlummert</translation>
    </message>
    <message>
        <source>shown</source>
        <translation>angezeigt</translation>
    </message>
    <message>
        <source>shown, also sent to the desktop</source>
        <translation>angezeigt, auch an den Desktop gesendet</translation>
    </message>
    <message>
        <source>sound played (the notification window is off)</source>
        <translation>Klang abgespielt (das Benachrichtigungsfenster ist ausgeschaltet)</translation>
    </message>
    <message>
        <source>nothing shown (the notification window and the sound are off)</source>
        <translation>nichts angezeigt (Benachrichtigungsfenster und Klang sind ausgeschaltet)</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>bis %1</translation>
    </message>
    <message>
        <source>nothing to start</source>
        <translation>nichts zu starten</translation>
    </message>
    <message>
        <source>started</source>
        <translation>gestartet</translation>
    </message>
    <message>
        <source>started (process %1)</source>
        <translation>gestartet (Prozess %1)</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>beendet</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>Exit-Code %1</translation>
    </message>
    <message>
        <source>ended by signal %1</source>
        <translation>durch Signal %1 beendet</translation>
    </message>
    <message>
        <source>ended by signal %1 (%2)</source>
        <translation>durch Signal %1 (%2) beendet</translation>
    </message>
    <message>
        <source>Cannot start</source>
        <translation>Start nicht möglich</translation>
    </message>
    <message>
        <source>nothing to open</source>
        <translation>nichts zu öffnen</translation>
    </message>
    <message>
        <source>opened</source>
        <translation>geöffnet</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
    <message>
        <source>no web browser is installed</source>
        <translation>kein Webbrowser ist installiert</translation>
    </message>
    <message>
        <source>requested</source>
        <translation>angefordert</translation>
    </message>
    <message>
        <source>no such kind of shutdown</source>
        <translation>diese Art des Herunterfahrens gibt es nicht</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>this system offers no way to ask for it</source>
        <translation>dieses System bietet keinen Weg, es anzufordern</translation>
    </message>
    <message>
        <source>The program ended while it ran</source>
        <translation>Das Programm wurde beendet, während es lief</translation>
    </message>
    <message>
        <source>The program&apos;s network part cannot be loaded</source>
        <translation>Der Netzwerkteil des Programms kann nicht geladen werden</translation>
    </message>
    <message>
        <source>1 message waiting</source>
        <translation>1 Nachricht wartet</translation>
    </message>
    <message>
        <source>%1 messages waiting</source>
        <translation>%1 Nachrichten warten</translation>
    </message>
    <message>
        <source>mailbox check failed</source>
        <translation>Prüfen des Postfachs fehlgeschlagen</translation>
    </message>
    <message>
        <source>no mail server is set</source>
        <translation>kein E-Mail-Server ist eingestellt</translation>
    </message>
    <message>
        <source>the port %1 is not a port</source>
        <translation>%1 ist keine gültige Portnummer</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>angenommen</translation>
    </message>
    <message>
        <source>the server&apos;s answer cannot be read</source>
        <translation>die Antwort des Servers ist nicht lesbar</translation>
    </message>
    <message>
        <source>the server&apos;s answer is too long</source>
        <translation>die Antwort des Servers ist zu lang</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>der Server hat die Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>the server refused the greeting</source>
        <translation>der Server hat die Begrüßung abgelehnt</translation>
    </message>
    <message>
        <source>TLS failure</source>
        <translation>TLS-Fehler</translation>
    </message>
    <message>
        <source>the server would not start TLS</source>
        <translation>der Server wollte TLS nicht starten</translation>
    </message>
    <message>
        <source>the server offers no TLS</source>
        <translation>der Server bietet kein TLS an</translation>
    </message>
    <message>
        <source>login refused</source>
        <translation>Anmeldung abgelehnt</translation>
    </message>
    <message>
        <source>sender refused</source>
        <translation>Absender abgelehnt</translation>
    </message>
    <message>
        <source>mail refused</source>
        <translation>E-Mail abgelehnt</translation>
    </message>
    <message>
        <source>the server spoke out of turn</source>
        <translation>der Server hat außer der Reihe geantwortet</translation>
    </message>
    <message>
        <source>the return address is not a mail address</source>
        <translation>die Absenderadresse ist keine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>the recipient is not a mail address</source>
        <translation>der Empfänger ist keine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>the server does not take addresses beyond ASCII</source>
        <translation>der Server nimmt keine Adressen außerhalb von ASCII an</translation>
    </message>
    <message>
        <source>no time server is set</source>
        <translation>kein Zeitserver ist eingestellt</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>Rechner nicht gefunden</translation>
    </message>
    <message>
        <source>connection refused by %1</source>
        <translation>Verbindung von %1 abgelehnt</translation>
    </message>
    <message>
        <source>time-out: %1 did not answer in time</source>
        <translation>Zeitüberschreitung: %1 hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>the answer of %1 is not a time</source>
        <translation>die Antwort von %1 ist keine Uhrzeit</translation>
    </message>
    <message>
        <source>%1 closed the connection without an answer</source>
        <translation>%1 hat die Verbindung ohne Antwort geschlossen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n times)</source>
        <translation>
            <numerusform>%1 (%n-mal)</numerusform>
            <numerusform>%1 (%n-mal)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageStyle</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>ParamPage</name>
    <message>
        <source>Alarms</source>
        <translation>Zeitsignale</translation>
    </message>
    <message>
        <source>At 1&amp;5 and 45 minutes</source>
        <translation>Bei 1&amp;5 und 45 Minuten</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Klang</translation>
    </message>
    <message>
        <source>&amp;Talk</source>
        <translation>A&amp;nsage</translation>
    </message>
    <message>
        <source>Sound &amp;file</source>
        <translation>Klang&amp;datei</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>At &amp;30 minutes</source>
        <translation>Bei &amp;30 Minuten</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>K&amp;lang</translation>
    </message>
    <message>
        <source>T&amp;alk</source>
        <translation>Ansag&amp;e</translation>
    </message>
    <message>
        <source>Sound f&amp;ile</source>
        <translation>Klangda&amp;tei</translation>
    </message>
    <message>
        <source>&amp;Hourly</source>
        <translation>Stündlic&amp;h</translation>
    </message>
    <message>
        <source>So&amp;und</source>
        <translation>Kl&amp;ang</translation>
    </message>
    <message>
        <source>Tal&amp;k</source>
        <translation>Ansa&amp;ge</translation>
    </message>
    <message>
        <source>Sound fi&amp;le</source>
        <translation>Klangdate&amp;i</translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation>Wiede&amp;rholen</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>&amp;Default sound file</source>
        <translation>&amp;Standard-Klangdatei</translation>
    </message>
    <message>
        <source>Sou&amp;nd</source>
        <translation>Klang abs&amp;pielen</translation>
    </message>
    <message>
        <source>Show notifi&amp;cations</source>
        <translation>Benachri&amp;chtigungen anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;missed events</source>
        <translation>&amp;Verpasste Ereignisse anzeigen</translation>
    </message>
    <message>
        <source>The talking clock speaks English.</source>
        <translation>Die sprechende Uhr spricht Englisch.</translation>
    </message>
</context>
<context>
    <name>RemoteCopy</name>
    <message>
        <source>the running copy is slow to answer; waiting for it (up to %1 s)</source>
        <translation>die laufende Instanz antwortet langsam; es wird auf sie gewartet (bis zu %1 s)</translation>
    </message>
    <message>
        <source>nothing came for %1 s</source>
        <translation>seit %1 s kam nichts</translation>
    </message>
</context>
<context>
    <name>RequestDispatcher</name>
    <message>
        <source>Nudgel is still starting: try again in a moment.</source>
        <translation>Nudgel startet noch: Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Nudgel has a window open: close it, then import again.</source>
        <translation>Nudgel hat ein Fenster geöffnet: Schließen Sie es und importieren Sie dann erneut.</translation>
    </message>
</context>
<context>
    <name>ScriptCommands</name>
    <message>
        <source>cannot read the history %1</source>
        <translation>der Verlauf %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the running copy does not answer: %1</source>
        <translation>die laufende Instanz antwortet nicht: %1</translation>
    </message>
    <message>
        <source>cannot read the event file %1: it is not an event file</source>
        <translation>die Ereignisdatei %1 kann nicht gelesen werden: Sie ist keine Ereignisdatei</translation>
    </message>
    <message>
        <source>cannot read the event file: %1</source>
        <translation>die Ereignisdatei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>cannot read the event file %1 now: another program holds it, or it may not be read</source>
        <translation>die Ereignisdatei %1 kann jetzt nicht gelesen werden: Ein anderes Programm hält sie, oder sie darf nicht gelesen werden</translation>
    </message>
    <message>
        <source>the listing stopped early: %1</source>
        <translation>die Liste brach vorzeitig ab: %1</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>took over the lock file %1 (%2)</source>
        <translation>die Sperrdatei %1 wurde übernommen (%2)</translation>
    </message>
    <message>
        <source>no session bus; a second start will not reach this copy</source>
        <translation>kein Sitzungsbus; ein zweiter Start wird diese Instanz nicht erreichen</translation>
    </message>
    <message>
        <source>the running copy (process %1) could not be reached: there is no session bus (%2)</source>
        <translation>die laufende Instanz (Prozess %1) war nicht erreichbar: Es gibt keinen Sitzungsbus (%2)</translation>
    </message>
    <message>
        <source>the running copy (process %1) could not be reached: it takes no requests on the session bus</source>
        <translation>die laufende Instanz (Prozess %1) war nicht erreichbar: Sie nimmt keine Anfragen über den Sitzungsbus an</translation>
    </message>
    <message>
        <source>the running copy (process %1) does not answer</source>
        <translation>die laufende Instanz (Prozess %1) antwortet nicht</translation>
    </message>
    <message>
        <source>the running copy (process %1) refused the request: %2</source>
        <translation>die laufende Instanz (Prozess %1) hat die Anfrage abgelehnt: %2</translation>
    </message>
    <message>
        <source>Nudgel! cannot start: the lock file %1 is in the way (%2) and cannot be removed. Remove it, then start the program again.</source>
        <translation>Nudgel! kann nicht starten: Die Sperrdatei %1 ist im Weg (%2) und kann nicht entfernt werden. Entfernen Sie sie und starten Sie das Programm dann erneut.</translation>
    </message>
</context>
<context>
    <name>StickerPage</name>
    <message>
        <source>&amp;Show sticker on startup</source>
        <translation>&amp;Notizzettel beim Start anzeigen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Schriftart …</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Farbe …</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Über Nudgel!</translation>
    </message>
    <message>
        <source>Nudgel!  Version 4.1
© 2026 Corvanish Software</source>
        <translation>Nudgel!  Version 4.1
© 2026 Corvanish Software</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TSchedForm</name>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>&amp;month(s)</source>
        <translation>&amp;Monat(e)</translation>
    </message>
    <message>
        <source>&amp;day(s)</source>
        <translation>&amp;Tag(e)</translation>
    </message>
    <message>
        <source>&amp;hour(s)</source>
        <translation>&amp;Stunde(n)</translation>
    </message>
    <message>
        <source>mi&amp;nute(s)</source>
        <translation>M&amp;inute(n)</translation>
    </message>
    <message>
        <source>Finish date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>&amp;Recur till</source>
        <translation>Wiederholen &amp;bis</translation>
    </message>
    <message>
        <source>Recur till</source>
        <translation>Wiederholen bis</translation>
    </message>
    <message>
        <source>Next five</source>
        <translation>Die nächsten fünf</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>TStickerForm</name>
    <message>
        <source>Sticker</source>
        <translation>Notizzettel</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Ausblenden</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Schriftart …</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Farbe …</translation>
    </message>
    <message>
        <source>Right-click to write a note</source>
        <translation>Rechtsklick, um eine Notiz zu schreiben</translation>
    </message>
</context>
<context>
    <name>TcfgForm</name>
    <message>
        <source>Properties</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>Ty&amp;pe</source>
        <translation>&amp;Typ</translation>
    </message>
    <message>
        <source>Inacti&amp;ve</source>
        <translation>&amp;Inaktiv</translation>
    </message>
    <message>
        <source>Delete on co&amp;mpletion</source>
        <translation>Nach Ausführung &amp;löschen</translation>
    </message>
    <message>
        <source>Per&amp;form on</source>
        <translation>&amp;Ausführen auf</translation>
    </message>
    <message>
        <source>this machine</source>
        <translation>diesem Rechner</translation>
    </message>
    <message>
        <source>every machine</source>
        <translation>jedem Rechner</translation>
    </message>
    <message>
        <source>Perform if late b&amp;y at most</source>
        <translation>Verspätet ausführen &amp;bis zu</translation>
    </message>
    <message>
        <source>When it passed while the program was not watching (off, asleep, switched off). 0: never by itself, it is listed as missed</source>
        <translation>Wenn der Zeitpunkt verstrich, während das Programm nicht wachte (ausgeschaltet, im Ruhezustand, deaktiviert). 0: nie von selbst, es wird als verpasst aufgeführt</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Datum</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Uhrzeit</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Re&amp;curring</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Schedule...</source>
        <translation>&amp;Zeitplan …</translation>
    </message>
    <message>
        <source>Custom sound</source>
        <translation>Eigener Klang</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren …</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>I&amp;mportieren …</translation>
    </message>
    <message>
        <source>No additional parameters for this event type</source>
        <translation>Keine weiteren Parameter für diesen Ereignistyp</translation>
    </message>
    <message>
        <source>Launch/Open  - additional parameters</source>
        <translation>Starten/Öffnen – weitere Parameter</translation>
    </message>
    <message>
        <source>Pat&amp;h</source>
        <translation>&amp;Pfad</translation>
    </message>
    <message>
        <source>Param&amp;eters</source>
        <translation>Pa&amp;rameter</translation>
    </message>
    <message>
        <source>Shutdown  - additional parameters</source>
        <translation>Herunterfahren – weitere Parameter</translation>
    </message>
    <message>
        <source>Shutdo&amp;wn type</source>
        <translation>Art des Herunter&amp;fahrens</translation>
    </message>
    <message>
        <source>Mail message additional parameters</source>
        <translation>E-Mail-Nachricht – weitere Parameter</translation>
    </message>
    <message>
        <source>T&amp;o</source>
        <translation>Empfän&amp;ger</translation>
    </message>
    <message>
        <source>Su&amp;bject</source>
        <translation>Betre&amp;ff</translation>
    </message>
    <message>
        <source>Messa&amp;ge</source>
        <translation>Na&amp;chricht</translation>
    </message>
    <message>
        <source>Open URL  - additional parameters</source>
        <translation>Adresse öffnen – weitere Parameter</translation>
    </message>
    <message>
        <source>UR&amp;L</source>
        <translation>U&amp;RL</translation>
    </message>
    <message>
        <source>Startup message  - additional parameters</source>
        <translation>Startmeldung – weitere Parameter</translation>
    </message>
    <message>
        <source>Interva&amp;l</source>
        <translation>Inte&amp;rvall</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>Bi&amp;s</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Verlauf …</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Notizzettel</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Vol&amp;ume</source>
        <translation>Lautstär&amp;ke</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>The event&apos;s sound plays this loud, in percent of the system&apos;s volume</source>
        <translation>So laut wird der Klang des Ereignisses abgespielt, in Prozent der Systemlautstärke</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Repeat the sound every</source>
        <translation>Klang wiederholen alle</translation>
    </message>
    <message>
        <source>Repeat the sound every ... minutes until I close the window</source>
        <translation>Klang alle ... Minuten wiederholen, bis ich das Fenster schließe</translation>
    </message>
    <message>
        <source>While the notification waits in its window, unseen; at most 60 times. 0: once</source>
        <translation>Solange die Benachrichtigung ungesehen in ihrem Fenster steht; höchstens 60-mal. 0: einmal</translation>
    </message>
    <message>
        <source>minutes until I close the window</source>
        <translation>Minuten, bis ich das Fenster schließe</translation>
    </message>
    <message>
        <source>Wa&amp;ke the computer for this event</source>
        <translation>C&amp;omputer für dieses Ereignis aufwecken</translation>
    </message>
    <message>
        <source>The computer is woken from suspend a minute before the event, so the program can perform it</source>
        <translation>Der Computer wird eine Minute vor dem Ereignis aus dem Standby geweckt, damit das Programm es ausführen kann</translation>
    </message>
</context>
<context>
    <name>TimeText</name>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>morgen</translation>
    </message>
    <message>
        <source>Next: nothing planned</source>
        <translation>Als Nächstes: nichts geplant</translation>
    </message>
    <message>
        <source>Next: %1, %2</source>
        <translation>Als Nächstes: %1, %2</translation>
    </message>
</context>
<context>
    <name>TnudCalForm</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
</context>
<context>
    <name>TnudForm</name>
    <message>
        <source>Cannot save events: </source>
        <translation>Ereignisse können nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Error in system registry</source>
        <translation>Fehler in den gespeicherten Einstellungen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Report: %1: %2</source>
        <translation>Bericht: %1: %2</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>Nudgel is importing another calendar: try again when it is done.</source>
        <translation>Nudgel importiert gerade einen anderen Kalender: Versuchen Sie es erneut, wenn der Import fertig ist.</translation>
    </message>
    <message>
        <source>Nudgel has a window open: close it, then import again.</source>
        <translation>Nudgel hat ein Fenster geöffnet: Schließen Sie es und importieren Sie dann erneut.</translation>
    </message>
    <message>
        <source>But the events cannot be saved (%1): they are kept until Nudgel ends. Make room, then import again.</source>
        <translation>Die Ereignisse können aber nicht gespeichert werden (%1): Sie bleiben erhalten, bis Nudgel endet. Schaffen Sie Platz und importieren Sie dann erneut.</translation>
    </message>
    <message>
        <source>Calendar sync: %1</source>
        <translation>Kalenderabgleich: %1</translation>
    </message>
</context>
<context>
    <name>TnudNotifForm</name>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Schlummern</translation>
    </message>
</context>
<context>
    <name>TnudWizForm</name>
    <message>
        <source>Events Wizard</source>
        <translation>Ereignis-Assistent</translation>
    </message>
    <message>
        <source>Welcome to the Nudgel! Events Wizard</source>
        <translation>Willkommen beim Ereignis-Assistenten von Nudgel!</translation>
    </message>
    <message>
        <source>This wizard will help you to create new event.

Click the &quot;Next&quot; button to proceed.</source>
        <translation>Dieser Assistent hilft Ihnen, ein neues Ereignis anzulegen.

Klicken Sie auf „Weiter“, um fortzufahren.</translation>
    </message>
    <message>
        <source>Select new event&apos;s name and click &quot;Next&quot;</source>
        <translation>Geben Sie den Namen des neuen Ereignisses ein und klicken Sie auf „Weiter“</translation>
    </message>
    <message>
        <source>N&amp;ame</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Inactive</source>
        <translation>&amp;Inaktiv</translation>
    </message>
    <message>
        <source>Delete &amp;on completion</source>
        <translation>Nach Ausführung &amp;löschen</translation>
    </message>
    <message>
        <source>Select new event&apos;s type and click &quot;Next&quot;</source>
        <translation>Wählen Sie den Typ des neuen Ereignisses und klicken Sie auf „Weiter“</translation>
    </message>
    <message>
        <source>Event t&amp;ype</source>
        <translation>Ereignis&amp;typ</translation>
    </message>
    <message>
        <source>Select shutdown type and click &quot;Next&quot;</source>
        <translation>Wählen Sie die Art des Herunterfahrens und klicken Sie auf „Weiter“</translation>
    </message>
    <message>
        <source>Shutdo&amp;wn type</source>
        <translation>Art des &amp;Herunterfahrens</translation>
    </message>
    <message>
        <source>Select application or document and click &quot;Next&quot;</source>
        <translation>Wählen Sie ein Programm oder Dokument und klicken Sie auf „Weiter“</translation>
    </message>
    <message>
        <source>P&amp;ath</source>
        <translation>&amp;Pfad</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Para&amp;meters</source>
        <translation>Pa&amp;rameter</translation>
    </message>
    <message>
        <source>Select mail message parameters and click &quot;Next&quot;</source>
        <translation>Geben Sie die Angaben der E-Mail-Nachricht ein und klicken Sie auf „Weiter“</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Empfänger</translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation>&amp;Betreff</translation>
    </message>
    <message>
        <source>&amp;Message</source>
        <translation>&amp;Nachricht</translation>
    </message>
    <message>
        <source>Select URL to open and click &quot;Next&quot;</source>
        <translation>Geben Sie die zu öffnende Adresse ein und klicken Sie auf „Weiter“</translation>
    </message>
    <message>
        <source>&amp;URL</source>
        <translation>&amp;URL</translation>
    </message>
    <message>
        <source>Select startup interval and click &quot;Next&quot;</source>
        <translation>Wählen Sie den Zeitraum nach dem Start und klicken Sie auf „Weiter“</translation>
    </message>
    <message>
        <source>&amp;Interval</source>
        <translation>&amp;Intervall</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>E&amp;nd</source>
        <translation>&amp;Bis</translation>
    </message>
    <message>
        <source>Select event&apos;s custom sound file and click &quot;Next&quot;</source>
        <translation>Wählen Sie die Klangdatei des Ereignisses und klicken Sie auf „Weiter“</translation>
    </message>
    <message>
        <source>&amp;Sound file</source>
        <translation>&amp;Klangdatei</translation>
    </message>
    <message>
        <source>Select event&apos;s date and time and click &quot;Next&quot;</source>
        <translation>Wählen Sie Datum und Uhrzeit des Ereignisses und klicken Sie auf „Weiter“</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Datum</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Uhrzeit</translation>
    </message>
    <message>
        <source>Select event&apos;s recurrence and click &quot;Finish&quot;</source>
        <translation>Wählen Sie die Wiederholung des Ereignisses und klicken Sie auf „Fertigstellen“</translation>
    </message>
    <message>
        <source>Rec&amp;urring</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>&amp;month(s)</source>
        <translation>&amp;Monat(e)</translation>
    </message>
    <message>
        <source>d&amp;ay(s)</source>
        <translation>&amp;Tag(e)</translation>
    </message>
    <message>
        <source>&amp;hour(s)</source>
        <translation>&amp;Stunde(n)</translation>
    </message>
    <message>
        <source>minute(&amp;s)</source>
        <translation>M&amp;inute(n)</translation>
    </message>
    <message>
        <source>Finish date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>&amp;Recur till</source>
        <translation>Wiederholen &amp;bis</translation>
    </message>
    <message>
        <source>Recur till</source>
        <translation>Wiederholen bis</translation>
    </message>
    <message>
        <source>Perform if late b&amp;y at most</source>
        <translation>Verspätet ausführen bis &amp;zu</translation>
    </message>
    <message>
        <source>When it passed while the program was not watching (off, asleep, switched off). 0: never by itself, it is listed as missed</source>
        <translation>Wenn der Zeitpunkt verstrich, während das Programm nicht wachte (ausgeschaltet, im Ruhezustand, deaktiviert). 0: nie von selbst, es wird als verpasst aufgeführt</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Next five</source>
        <translation>Die nächsten fünf</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Klangdateien (*.wav)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Lautstärke</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>The event&apos;s sound plays this loud, in percent of the system&apos;s volume</source>
        <translation>So laut wird der Klang des Ereignisses abgespielt, in Prozent der Systemlautstärke</translation>
    </message>
    <message>
        <source>Repeat the sound every</source>
        <translation>Klang wiederholen alle</translation>
    </message>
    <message>
        <source>Repeat the sound every ... minutes until I close the window</source>
        <translation>Klang alle ... Minuten wiederholen, bis ich das Fenster schließe</translation>
    </message>
    <message>
        <source>While the notification waits in its window, unseen; at most 60 times. 0: once</source>
        <translation>Solange die Benachrichtigung ungesehen in ihrem Fenster steht; höchstens 60-mal. 0: einmal</translation>
    </message>
    <message>
        <source>minutes until I close the window</source>
        <translation>Minuten, bis ich das Fenster schließe</translation>
    </message>
    <message>
        <source>&amp;Wake the computer for this event</source>
        <translation>C&amp;omputer für dieses Ereignis aufwecken</translation>
    </message>
    <message>
        <source>The computer is woken from suspend a minute before the event, so the program can perform it</source>
        <translation>Der Computer wird eine Minute vor dem Ereignis aus dem Standby geweckt, damit das Programm es ausführen kann</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Nudgel! (disabled)</source>
        <translation>Nudgel! (deaktiviert)</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Properties...</source>
        <translation>&amp;Einstellungen …</translation>
    </message>
    <message>
        <source>&amp;Wizard...</source>
        <translation>Assis&amp;tent …</translation>
    </message>
    <message>
        <source>Show &amp;clock</source>
        <translation>&amp;Uhr anzeigen</translation>
    </message>
    <message>
        <source>Show stick&amp;er</source>
        <translation>&amp;Notizzettel anzeigen</translation>
    </message>
    <message>
        <source>Show calen&amp;dar</source>
        <translation>&amp;Kalender anzeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über …</translation>
    </message>
    <message>
        <source>Disab&amp;le</source>
        <translation>&amp;Deaktivieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Enab&amp;le</source>
        <translation>&amp;Aktivieren</translation>
    </message>
    <message>
        <source>Hide &amp;clock</source>
        <translation>&amp;Uhr ausblenden</translation>
    </message>
    <message>
        <source>Hide stick&amp;er</source>
        <translation>&amp;Notizzettel ausblenden</translation>
    </message>
    <message>
        <source>Hide calen&amp;dar</source>
        <translation>&amp;Kalender ausblenden</translation>
    </message>
    <message>
        <source>Hi&amp;story...</source>
        <translation>&amp;Verlauf …</translation>
    </message>
</context>
<context>
    <name>WakeTimers</name>
    <message>
        <source>This system offers no way to wake the computer.</source>
        <translation>Dieses System bietet keine Möglichkeit, den Computer aufzuwecken.</translation>
    </message>
    <message>
        <source>The system refused the wake-up timer: %1</source>
        <translation>Das System hat den Weck-Timer abgelehnt: %1</translation>
    </message>
</context>
</TS>
