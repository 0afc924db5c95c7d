<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutLines</name>
    <message>
        <source>OS: %1</source>
        <translation>Système&#xa0;: %1</translation>
    </message>
    <message>
        <source>CPU: %1</source>
        <translation>Processeur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Memory: %1</source>
        <translation>Mémoire&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CalendarCommands</name>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1&#xa0;: impossible d&apos;écrire&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 events written to %2</source>
        <translation>%1 événements écrits dans %2</translation>
    </message>
    <message>
        <source>The running Nudgel does not answer: %1</source>
        <translation>Le Nudgel en cours d&apos;exécution ne répond pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: cannot keep a copy to import: %2</source>
        <translation>%1&#xa0;: impossible de garder une copie à importer&#xa0;: %2</translation>
    </message>
    <message>
        <source>Nudgel is running but cannot be reached on the session bus: import the file from its Properties dialog</source>
        <translation>Nudgel est en cours d&apos;exécution mais injoignable sur le bus de session&#xa0;: importez le fichier depuis sa fenêtre des propriétés</translation>
    </message>
    <message>
        <source>The events cannot be saved (%1): nothing was imported.</source>
        <translation>Impossible d&apos;enregistrer les événements (%1)&#xa0;: rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Nudgel is running but cannot be reached on the session bus</source>
        <translation>Nudgel est en cours d&apos;exécution mais injoignable sur le bus de session</translation>
    </message>
</context>
<context>
    <name>CalendarFileButtons</name>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Fichiers iCalendar (*.ics);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export events</source>
        <translation>Exporter les événements</translation>
    </message>
    <message>
        <source>Import events</source>
        <translation>Importer des événements</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CalendarImport</name>
    <message>
        <source>Nothing was imported.</source>
        <translation>Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>%1 events added, %2 updated.</source>
        <translation>%1 événements ajoutés, %2 mis à jour.</translation>
    </message>
</context>
<context>
    <name>CalendarParts</name>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Jours du mois</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
</context>
<context>
    <name>CalendarSyncRunner</name>
    <message>
        <source>No calendar address is set (Properties, Connection page).</source>
        <translation>Aucune adresse de calendrier n&apos;est définie (Propriétés, page «&#xa0;Connexion&#xa0;»).</translation>
    </message>
    <message>
        <source>The network plugin cannot be loaded.</source>
        <translation>Impossible de charger le module réseau.</translation>
    </message>
    <message>
        <source>The sync state cannot be saved in %1</source>
        <translation>Impossible d&apos;enregistrer l&apos;état de la synchronisation dans %1</translation>
    </message>
    <message>
        <source>Calendar synced: %1 changed here, %2 sent to the server.</source>
        <translation>Calendrier synchronisé&#xa0;: %1 modifiés ici, %2 envoyés au serveur.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Open the Properties dialog.</source>
        <translation>Ouvrir la fenêtre des propriétés.</translation>
    </message>
    <message>
        <source>Make a new event with the Events Wizard.</source>
        <translation>Créer un nouvel événement avec l&apos;assistant d&apos;événements.</translation>
    </message>
    <message>
        <source>Show the desktop clock, or hide it when it is shown.</source>
        <translation>Afficher l&apos;horloge du bureau, ou la masquer si elle est affichée.</translation>
    </message>
    <message>
        <source>Show the sticker, or hide it when it is shown.</source>
        <translation>Afficher le pense-bête, ou le masquer s&apos;il est affiché.</translation>
    </message>
    <message>
        <source>Show the calendar, or hide it when it is shown.</source>
        <translation>Afficher le calendrier, ou le masquer s&apos;il est affiché.</translation>
    </message>
    <message>
        <source>Stop performing events (the chimes go on).</source>
        <translation>Cesser d&apos;exécuter les événements (les alarmes horaires continuent).</translation>
    </message>
    <message>
        <source>Perform events again.</source>
        <translation>Exécuter de nouveau les événements.</translation>
    </message>
    <message>
        <source>End the running program, saving as Exit does.</source>
        <translation>Terminer le programme en cours d&apos;exécution, en enregistrant comme «&#xa0;Quitter&#xa0;».</translation>
    </message>
    <message>
        <source>Try &apos;nudgel --help&apos; for the options.</source>
        <translation>Essayez «&#xa0;nudgel --help&#xa0;» pour voir les options.</translation>
    </message>
    <message>
        <source>Nudgel! keeps your events and performs them on time. Started without options it runs in the notification area; started again, it hands its request to the copy that runs.</source>
        <translation>Nudgel! garde vos événements et les exécute à l&apos;heure. Lancé sans option, il s&apos;installe dans la zone de notification&#xa0;; lancé à nouveau, il transmet sa demande à la copie en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Afficher cette aide et terminer.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Afficher la version du programme et terminer.</translation>
    </message>
    <message>
        <source>Print every event: name, due date and time, type, recurrence, state.</source>
        <translation>Afficher chaque événement&#xa0;: nom, date et heure d&apos;échéance, type, récurrence, état.</translation>
    </message>
    <message>
        <source>With --list or --history: print one JSON array instead.</source>
        <translation>Avec --list ou --history&#xa0;: afficher à la place un tableau JSON.</translation>
    </message>
    <message>
        <source>Print the next event to be performed; exit code 1 when none is.</source>
        <translation>Afficher le prochain événement à exécuter&#xa0;; code de sortie 1 s&apos;il n&apos;y en a aucun.</translation>
    </message>
    <message>
        <source>Print what became of each performance of an event, newest first: when, event, action, what happened.</source>
        <translation>Afficher le résultat de chaque exécution d&apos;un événement, la plus récente d&apos;abord&#xa0;: date, événement, action, résultat.</translation>
    </message>
    <message>
        <source>Write every event to an iCalendar file.</source>
        <translation>Écrire tous les événements dans un fichier iCalendar.</translation>
    </message>
    <message>
        <source>file.ics</source>
        <translation>fichier.ics</translation>
    </message>
    <message>
        <source>Add or update events from an iCalendar file.</source>
        <translation>Ajouter ou mettre à jour des événements depuis un fichier iCalendar.</translation>
    </message>
    <message>
        <source>Sync the events with the calendar server once; exit code 1 when it fails.</source>
        <translation>Synchroniser une fois les événements avec le serveur de calendrier&#xa0;; code de sortie 1 en cas d&apos;échec.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argument inattendu&#xa0;: %1</translation>
    </message>
    <message>
        <source>The option --%1 is given more than once.</source>
        <translation>L&apos;option --%1 est donnée plus d&apos;une fois.</translation>
    </message>
    <message>
        <source>--disable and --enable exclude each other.</source>
        <translation>--disable et --enable s&apos;excluent mutuellement.</translation>
    </message>
    <message>
        <source>--export, --import and --sync go alone.</source>
        <translation>--export, --import et --sync s&apos;emploient seuls.</translation>
    </message>
    <message>
        <source>--list, --next and --history exclude each other.</source>
        <translation>--list, --next et --history s&apos;excluent mutuellement.</translation>
    </message>
    <message>
        <source>--list, --next and --history cannot be mixed with window commands.</source>
        <translation>--list, --next et --history ne peuvent pas être combinés avec les commandes de fenêtre.</translation>
    </message>
    <message>
        <source>--json goes with --list or --history only.</source>
        <translation>--json ne s&apos;emploie qu&apos;avec --list ou --history.</translation>
    </message>
</context>
<context>
    <name>ConnectPage</name>
    <message>
        <source>Incoming mail</source>
        <translation>Courrier entrant</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Utilisateur</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>&amp;Mot de passe</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Serveur</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>Outcoming mail</source>
        <translation>Courrier sortant</translation>
    </message>
    <message>
        <source>R&amp;eturn address</source>
        <translation>Adresse de l&apos;e&amp;xpéditeur</translation>
    </message>
    <message>
        <source>H&amp;ost</source>
        <translation>Ser&amp;veur</translation>
    </message>
    <message>
        <source>Po&amp;rt</source>
        <translation>P&amp;ort</translation>
    </message>
    <message>
        <source>&amp;CA certificate file</source>
        <translation>Fichier de certificat d&apos;&amp;AC</translation>
    </message>
    <message>
        <source>optional: trusted besides the system&apos;s</source>
        <translation>facultatif&#xa0;: reconnu en plus de ceux du système</translation>
    </message>
    <message>
        <source>...</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Browse for a CA certificate file</source>
        <translation>Choisir un fichier de certificat d&apos;AC</translation>
    </message>
    <message>
        <source>Mail servers timeout</source>
        <translation>Délai d&apos;attente des serveurs de courrier</translation>
    </message>
    <message>
        <source>Ti&amp;meOut</source>
        <translation>&amp;Délai</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Synchronisation de l&apos;heure</translation>
    </message>
    <message>
        <source>Ho&amp;st</source>
        <translation>Serveu&amp;r</translation>
    </message>
    <message>
        <source>Por&amp;t</source>
        <translation>Por&amp;t</translation>
    </message>
    <message>
        <source>T&amp;imeOut</source>
        <translation>Déla&amp;i</translation>
    </message>
    <message>
        <source>Remote connection</source>
        <translation>Connexion distante</translation>
    </message>
    <message>
        <source>Brea&amp;k remote connection</source>
        <translation>&amp;Couper la connexion distante</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Calendar &amp;address</source>
        <translation>Adresse du ca&amp;lendrier</translation>
    </message>
    <message>
        <source>https://server/calendars/me/events/</source>
        <translation>https://serveur/calendars/moi/events/</translation>
    </message>
    <message>
        <source>&amp;Login</source>
        <translation>Ide&amp;ntifiant</translation>
    </message>
    <message>
        <source>Passwor&amp;d</source>
        <translation>Mot d&amp;e passe</translation>
    </message>
    <message>
        <source>Sync e&amp;very</source>
        <translation>Sync&amp;hroniser toutes les</translation>
    </message>
    <message>
        <source>minutes (0: by hand only)</source>
        <translation>minutes (0&#xa0;: à la main seulement)</translation>
    </message>
    <message>
        <source>Sy&amp;nc now</source>
        <translation>S&amp;ynchroniser maintenant</translation>
    </message>
    <message>
        <source>The calendar is synced as soon as this dialog closes, with the settings it leaves.</source>
        <translation>Le calendrier est synchronisé dès la fermeture de cette fenêtre, avec les paramètres qu&apos;elle laisse.</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer *.der);;All files (*)</source>
        <translation>Certificats (*.pem *.crt *.cer *.der);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>CA certificate file</source>
        <translation>Fichier de certificat d&apos;AC</translation>
    </message>
</context>
<context>
    <name>DesktopClock</name>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Masquer</translation>
    </message>
    <message>
        <source>&amp;On top</source>
        <translation>&amp;Au premier plan</translation>
    </message>
    <message>
        <source>Hide &amp;seconds</source>
        <translation>Masquer les &amp;secondes</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Police…</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Couleur…</translation>
    </message>
    <message>
        <source>On Wayland the desktop alone decides which window stays on top</source>
        <translation>Sous Wayland, seul le bureau décide quelle fenêtre reste au premier plan</translation>
    </message>
    <message>
        <source>Show &amp;seconds</source>
        <translation>Afficher les &amp;secondes</translation>
    </message>
</context>
<context>
    <name>DesktopSwitches</name>
    <message>
        <source>Also sho&amp;w as desktop notification</source>
        <translation>Afficher aussi en notification du &amp;bureau</translation>
    </message>
    <message>
        <source>Start at lo&amp;gin</source>
        <translation>&amp;Lancer à l&apos;ouverture de session</translation>
    </message>
</context>
<context>
    <name>EvGridModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
</context>
<context>
    <name>EventFile</name>
    <message>
        <source>The event file was damaged: %1 events could be read, how many were lost cannot be told</source>
        <translation>Le fichier des événements était endommagé&#xa0;: %1 événements ont pu être lus, on ne peut pas dire combien ont été perdus</translation>
    </message>
    <message>
        <source>The event file was damaged: %1 events could be read, %2 were lost</source>
        <translation>Le fichier des événements était endommagé&#xa0;: %1 événements ont pu être lus, %2 ont été perdus</translation>
    </message>
    <message>
        <source>The damaged file is kept as %1</source>
        <translation>Le fichier endommagé est conservé sous le nom %1</translation>
    </message>
</context>
<context>
    <name>EventTexts</name>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>Launch/Open</source>
        <translation>Lancer/Ouvrir</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Check mailbox</source>
        <translation>Vérifier le courrier</translation>
    </message>
    <message>
        <source>Startup message</source>
        <translation>Message de démarrage</translation>
    </message>
    <message>
        <source>Time synchronization</source>
        <translation>Synchronisation de l&apos;heure</translation>
    </message>
    <message>
        <source>Mail message</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>Ouvrir une URL</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Fermeture de session</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Mise hors tension</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Redémarrage</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert citron</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Colo&amp;r:</source>
        <translation>Coule&amp;ur&#xa0;:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Nudgel! Help</source>
        <translation>Aide de Nudgel!</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>S&amp;uivant</translation>
    </message>
    <message>
        <source>%1 - Nudgel! Help</source>
        <translation>%1 - Aide de Nudgel!</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d’aide</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>When</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Résultat</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Tous les événements</translation>
    </message>
    <message>
        <source>Failures only</source>
        <translation>Échecs seulement</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Exporter l&apos;historique</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>HostChoice</name>
    <message>
        <source>the machine that made it</source>
        <translation>la machine qui l&apos;a créé</translation>
    </message>
</context>
<context>
    <name>IcalImport</name>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>BEGIN:%1 is not closed by END:%1</source>
        <translation>BEGIN:%1 n&apos;est pas fermé par END:%1</translation>
    </message>
    <message>
        <source>END:%1 ends no component</source>
        <translation>END:%1 ne ferme aucun composant</translation>
    </message>
    <message>
        <source>the file is larger than 64 MB</source>
        <translation>le fichier dépasse 64 Mo</translation>
    </message>
    <message>
        <source>an iCalendar file begins with BEGIN:VCALENDAR</source>
        <translation>un fichier iCalendar commence par BEGIN:VCALENDAR</translation>
    </message>
    <message>
        <source>the calendar is not closed by END:VCALENDAR</source>
        <translation>le calendrier n&apos;est pas fermé par END:VCALENDAR</translation>
    </message>
    <message>
        <source>not an iCalendar file</source>
        <translation>ce n&apos;est pas un fichier iCalendar</translation>
    </message>
    <message>
        <source>the event has no start (DTSTART)</source>
        <translation>l&apos;événement n&apos;a pas de début (DTSTART)</translation>
    </message>
    <message>
        <source>%1 is no valid date or time: %2</source>
        <translation>%1 n&apos;est pas une date ou une heure valide&#xa0;: %2</translation>
    </message>
    <message>
        <source>the event&apos;s start cannot be read</source>
        <translation>impossible de lire le début de l&apos;événement</translation>
    </message>
    <message>
        <source>%1: can act on this machine, so it comes switched off</source>
        <translation>%1&#xa0;: peut agir sur cette machine, il est donc importé désactivé</translation>
    </message>
    <message>
        <source>%1: the occurrence of %2 was moved to %3, so it comes as an event of its own; the series repeats as before</source>
        <translation>%1&#xa0;: l&apos;occurrence du %2 a été déplacée au %3, elle est donc importée comme un événement à part&#xa0;; la série se répète comme avant</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 has no valid value: %2</source>
        <translation>%1 n&apos;a pas de valeur valide&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: has no alarm, so it comes switched off at its start</source>
        <translation>%1&#xa0;: n&apos;a pas d&apos;alarme, il est donc importé désactivé à son début</translation>
    </message>
    <message>
        <source>its alarm is at a fixed moment</source>
        <translation>son alarme est à un moment fixe</translation>
    </message>
    <message>
        <source>the program cannot repeat it exactly</source>
        <translation>le programme ne peut pas le répéter exactement</translation>
    </message>
    <message>
        <source>it repeats in another time zone</source>
        <translation>il se répète dans un autre fuseau horaire</translation>
    </message>
    <message>
        <source>it has added or left-out dates</source>
        <translation>il a des dates ajoutées ou exclues</translation>
    </message>
    <message>
        <source>its occurrences cannot be worked out</source>
        <translation>ses occurrences ne peuvent pas être calculées</translation>
    </message>
    <message>
        <source>its end lies too far ahead to be worked out</source>
        <translation>sa fin est trop lointaine pour être calculée</translation>
    </message>
    <message>
        <source>its end falls between two days</source>
        <translation>sa fin tombe entre deux jours</translation>
    </message>
    <message>
        <source>%1: repeats by %2, which was simplified (%3): imported once, at %4</source>
        <translation>%1&#xa0;: se répète selon %2, qui a été simplifié (%3)&#xa0;: importé une seule fois, pour %4</translation>
    </message>
</context>
<context>
    <name>KeyringGate</name>
    <message>
        <source>the keyring did not answer within %1 s: the mail password could not be read</source>
        <translation>le trousseau n&apos;a pas répondu en %1 s&#xa0;: impossible de lire le mot de passe du courrier</translation>
    </message>
</context>
<context>
    <name>MissedEventsModel</name>
    <message>
        <source>interrupted</source>
        <translation>interrompu</translation>
    </message>
    <message>
        <source>Run now</source>
        <translation>Exécuter maintenant</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Missed at</source>
        <translation>Manqué le</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Fois</translation>
    </message>
    <message>
        <source>Run %1 now</source>
        <translation>Exécuter %1 maintenant</translation>
    </message>
    <message>
        <source>Dismiss %1</source>
        <translation>Ignorer %1</translation>
    </message>
</context>
<context>
    <name>MissedEventsWindow</name>
    <message>
        <source>Missed events</source>
        <translation>Événements manqués</translation>
    </message>
    <message>
        <source>&amp;Run all</source>
        <translation>Tout &amp;exécuter</translation>
    </message>
    <message>
        <source>&amp;Dismiss all</source>
        <translation>&amp;Tout ignorer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>“%1” ends your session or turns the computer off. Run it now?</source>
        <translation>«&#xa0;%1&#xa0;» ferme votre session ou éteint l&apos;ordinateur. L&apos;exécuter maintenant&#xa0;?</translation>
    </message>
</context>
<context>
    <name>NudgelApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>running</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>performed</source>
        <translation>exécuté</translation>
    </message>
    <message>
        <source>performed late</source>
        <translation>exécuté en retard</translation>
    </message>
    <message>
        <source>run now</source>
        <translation>exécuté à la demande</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échoué</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>manqué</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrompu</translation>
    </message>
    <message>
        <source>dismissed</source>
        <translation>ignoré</translation>
    </message>
    <message>
        <source>snoozed</source>
        <translation>reporté</translation>
    </message>
    <message>
        <source>shown</source>
        <translation>affiché</translation>
    </message>
    <message>
        <source>shown, also sent to the desktop</source>
        <translation>affiché, également envoyé au bureau</translation>
    </message>
    <message>
        <source>sound played (the notification window is off)</source>
        <translation>son joué (la fenêtre de notification est désactivée)</translation>
    </message>
    <message>
        <source>nothing shown (the notification window and the sound are off)</source>
        <translation>rien d&apos;affiché (la fenêtre de notification et le son sont désactivés)</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>nothing to start</source>
        <translation>rien à lancer</translation>
    </message>
    <message>
        <source>started</source>
        <translation>lancé</translation>
    </message>
    <message>
        <source>started (process %1)</source>
        <translation>lancé (processus %1)</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>code de sortie %1</translation>
    </message>
    <message>
        <source>ended by signal %1</source>
        <translation>terminé par le signal %1</translation>
    </message>
    <message>
        <source>ended by signal %1 (%2)</source>
        <translation>terminé par le signal %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot start</source>
        <translation>Impossible de lancer</translation>
    </message>
    <message>
        <source>nothing to open</source>
        <translation>rien à ouvrir</translation>
    </message>
    <message>
        <source>opened</source>
        <translation>ouvert</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Impossible d&apos;ouvrir</translation>
    </message>
    <message>
        <source>no web browser is installed</source>
        <translation>aucun navigateur web n&apos;est installé</translation>
    </message>
    <message>
        <source>requested</source>
        <translation>demandé</translation>
    </message>
    <message>
        <source>no such kind of shutdown</source>
        <translation>ce type d&apos;arrêt n&apos;existe pas</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>refusé</translation>
    </message>
    <message>
        <source>this system offers no way to ask for it</source>
        <translation>ce système n&apos;offre aucun moyen de le demander</translation>
    </message>
    <message>
        <source>The program ended while it ran</source>
        <translation>Le programme s&apos;est terminé pendant l&apos;exécution</translation>
    </message>
    <message>
        <source>The program&apos;s network part cannot be loaded</source>
        <translation>Impossible de charger la partie réseau du programme</translation>
    </message>
    <message>
        <source>1 message waiting</source>
        <translation>1 message en attente</translation>
    </message>
    <message>
        <source>%1 messages waiting</source>
        <translation>%1 messages en attente</translation>
    </message>
    <message>
        <source>mailbox check failed</source>
        <translation>échec de la vérification du courrier</translation>
    </message>
    <message>
        <source>no mail server is set</source>
        <translation>aucun serveur de courrier n&apos;est défini</translation>
    </message>
    <message>
        <source>the port %1 is not a port</source>
        <translation>%1 n&apos;est pas un numéro de port</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>accepté</translation>
    </message>
    <message>
        <source>the server&apos;s answer cannot be read</source>
        <translation>la réponse du serveur est illisible</translation>
    </message>
    <message>
        <source>the server&apos;s answer is too long</source>
        <translation>la réponse du serveur est trop longue</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>le serveur a refusé la connexion</translation>
    </message>
    <message>
        <source>the server refused the greeting</source>
        <translation>le serveur a refusé la salutation</translation>
    </message>
    <message>
        <source>TLS failure</source>
        <translation>échec TLS</translation>
    </message>
    <message>
        <source>the server would not start TLS</source>
        <translation>le serveur n&apos;a pas voulu démarrer TLS</translation>
    </message>
    <message>
        <source>the server offers no TLS</source>
        <translation>le serveur ne propose pas TLS</translation>
    </message>
    <message>
        <source>login refused</source>
        <translation>connexion refusée</translation>
    </message>
    <message>
        <source>sender refused</source>
        <translation>expéditeur refusé</translation>
    </message>
    <message>
        <source>mail refused</source>
        <translation>courriel refusé</translation>
    </message>
    <message>
        <source>the server spoke out of turn</source>
        <translation>le serveur a parlé hors de son tour</translation>
    </message>
    <message>
        <source>the return address is not a mail address</source>
        <translation>l&apos;adresse de l&apos;expéditeur n&apos;est pas une adresse électronique</translation>
    </message>
    <message>
        <source>the recipient is not a mail address</source>
        <translation>le destinataire n&apos;est pas une adresse électronique</translation>
    </message>
    <message>
        <source>the server does not take addresses beyond ASCII</source>
        <translation>le serveur n&apos;accepte pas les adresses hors ASCII</translation>
    </message>
    <message>
        <source>no time server is set</source>
        <translation>aucun serveur de temps n&apos;est défini</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>hôte introuvable</translation>
    </message>
    <message>
        <source>connection refused by %1</source>
        <translation>connexion refusée par %1</translation>
    </message>
    <message>
        <source>time-out: %1 did not answer in time</source>
        <translation>délai dépassé&#xa0;: %1 n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>the answer of %1 is not a time</source>
        <translation>la réponse de %1 n&apos;est pas une heure</translation>
    </message>
    <message>
        <source>%1 closed the connection without an answer</source>
        <translation>%1 a fermé la connexion sans répondre</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n times)</source>
        <translation>
            <numerusform>%1 (%n fois)</numerusform>
            <numerusform>%1 (%n fois)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageStyle</name>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>ParamPage</name>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>At 1&amp;5 and 45 minutes</source>
        <translation>À 1&amp;5 et 45 minutes</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;Talk</source>
        <translation>&amp;Voix</translation>
    </message>
    <message>
        <source>Sound &amp;file</source>
        <translation>&amp;Fichier son</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>At &amp;30 minutes</source>
        <translation>À &amp;30 minutes</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>S&amp;on</translation>
    </message>
    <message>
        <source>T&amp;alk</source>
        <translation>Vo&amp;ix</translation>
    </message>
    <message>
        <source>Sound f&amp;ile</source>
        <translation>Fic&amp;hier son</translation>
    </message>
    <message>
        <source>&amp;Hourly</source>
        <translation>&amp;Toutes les heures</translation>
    </message>
    <message>
        <source>So&amp;und</source>
        <translation>So&amp;n</translation>
    </message>
    <message>
        <source>Tal&amp;k</source>
        <translation>Voi&amp;x</translation>
    </message>
    <message>
        <source>Sound fi&amp;le</source>
        <translation>Fichi&amp;er son</translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation>&amp;Répéter</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>&amp;Default sound file</source>
        <translation>Fichier son par &amp;défaut</translation>
    </message>
    <message>
        <source>Sou&amp;nd</source>
        <translation>Jouer &amp;un son</translation>
    </message>
    <message>
        <source>Show notifi&amp;cations</source>
        <translation>Afficher les notifi&amp;cations</translation>
    </message>
    <message>
        <source>Show &amp;missed events</source>
        <translation>Afficher les événements &amp;manqués</translation>
    </message>
    <message>
        <source>The talking clock speaks English.</source>
        <translation>L&apos;horloge parlante parle anglais.</translation>
    </message>
</context>
<context>
    <name>RemoteCopy</name>
    <message>
        <source>the running copy is slow to answer; waiting for it (up to %1 s)</source>
        <translation>la copie en cours d&apos;exécution tarde à répondre&#xa0;; attente (jusqu&apos;à %1 s)</translation>
    </message>
    <message>
        <source>nothing came for %1 s</source>
        <translation>rien n&apos;est arrivé depuis %1 s</translation>
    </message>
</context>
<context>
    <name>RequestDispatcher</name>
    <message>
        <source>Nudgel is still starting: try again in a moment.</source>
        <translation>Nudgel est encore en train de démarrer&#xa0;: réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Nudgel has a window open: close it, then import again.</source>
        <translation>Une fenêtre de Nudgel est ouverte&#xa0;: fermez-la, puis relancez l&apos;importation.</translation>
    </message>
</context>
<context>
    <name>ScriptCommands</name>
    <message>
        <source>cannot read the history %1</source>
        <translation>impossible de lire l&apos;historique %1</translation>
    </message>
    <message>
        <source>the running copy does not answer: %1</source>
        <translation>la copie en cours d&apos;exécution ne répond pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot read the event file %1: it is not an event file</source>
        <translation>impossible de lire le fichier d&apos;événements %1&#xa0;: ce n&apos;est pas un fichier d&apos;événements</translation>
    </message>
    <message>
        <source>cannot read the event file: %1</source>
        <translation>impossible de lire le fichier d&apos;événements&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot read the event file %1 now: another program holds it, or it may not be read</source>
        <translation>impossible de lire le fichier d&apos;événements %1 pour l&apos;instant&#xa0;: un autre programme le tient, ou sa lecture n&apos;est pas permise</translation>
    </message>
    <message>
        <source>the listing stopped early: %1</source>
        <translation>la liste s&apos;est arrêtée avant la fin&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>took over the lock file %1 (%2)</source>
        <translation>fichier de verrou %1 repris (%2)</translation>
    </message>
    <message>
        <source>no session bus; a second start will not reach this copy</source>
        <translation>pas de bus de session&#xa0;; un second lancement n&apos;atteindra pas cette copie</translation>
    </message>
    <message>
        <source>the running copy (process %1) could not be reached: there is no session bus (%2)</source>
        <translation>impossible de joindre la copie en cours d&apos;exécution (processus %1)&#xa0;: il n&apos;y a pas de bus de session (%2)</translation>
    </message>
    <message>
        <source>the running copy (process %1) could not be reached: it takes no requests on the session bus</source>
        <translation>impossible de joindre la copie en cours d&apos;exécution (processus %1)&#xa0;: elle n&apos;accepte aucune demande sur le bus de session</translation>
    </message>
    <message>
        <source>the running copy (process %1) does not answer</source>
        <translation>la copie en cours d&apos;exécution (processus %1) ne répond pas</translation>
    </message>
    <message>
        <source>the running copy (process %1) refused the request: %2</source>
        <translation>la copie en cours d&apos;exécution (processus %1) a refusé la demande&#xa0;: %2</translation>
    </message>
    <message>
        <source>Nudgel! cannot start: the lock file %1 is in the way (%2) and cannot be removed. Remove it, then start the program again.</source>
        <translation>Nudgel! ne peut pas démarrer&#xa0;: le fichier de verrou %1 bloque (%2) et ne peut pas être supprimé. Supprimez-le, puis relancez le programme.</translation>
    </message>
</context>
<context>
    <name>StickerPage</name>
    <message>
        <source>&amp;Show sticker on startup</source>
        <translation>&amp;Afficher le pense-bête au démarrage</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Police…</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Couleur…</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Planification</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>&amp;month(s)</source>
        <translation>&amp;mois</translation>
    </message>
    <message>
        <source>&amp;day(s)</source>
        <translation>&amp;jour(s)</translation>
    </message>
    <message>
        <source>&amp;hour(s)</source>
        <translation>&amp;heure(s)</translation>
    </message>
    <message>
        <source>mi&amp;nute(s)</source>
        <translation>mi&amp;nute(s)</translation>
    </message>
    <message>
        <source>Finish date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>&amp;Recur till</source>
        <translation>&amp;Répéter jusqu&apos;au</translation>
    </message>
    <message>
        <source>Recur till</source>
        <translation>Répéter jusqu&apos;au</translation>
    </message>
    <message>
        <source>Next five</source>
        <translation>Cinq prochaines</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>TStickerForm</name>
    <message>
        <source>Sticker</source>
        <translation>Pense-bête</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Masquer</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Police…</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Couleur…</translation>
    </message>
    <message>
        <source>Right-click to write a note</source>
        <translation>Clic droit pour écrire une note</translation>
    </message>
</context>
<context>
    <name>TcfgForm</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>Ty&amp;pe</source>
        <translation>T&amp;ype</translation>
    </message>
    <message>
        <source>Inacti&amp;ve</source>
        <translation>Ina&amp;ctif</translation>
    </message>
    <message>
        <source>Delete on co&amp;mpletion</source>
        <translation>Supprimer &amp;une fois exécuté</translation>
    </message>
    <message>
        <source>Per&amp;form on</source>
        <translation>Exécuter &amp;sur</translation>
    </message>
    <message>
        <source>this machine</source>
        <translation>cette machine</translation>
    </message>
    <message>
        <source>every machine</source>
        <translation>toutes les machines</translation>
    </message>
    <message>
        <source>Perform if late b&amp;y at most</source>
        <translation>Exécuter si en retard d&apos;au &amp;plus</translation>
    </message>
    <message>
        <source>When it passed while the program was not watching (off, asleep, switched off). 0: never by itself, it is listed as missed</source>
        <translation>Quand l&apos;événement est passé alors que le programme ne le surveillait pas (arrêté, en veille, désactivé). 0&#xa0;: jamais de lui-même&#xa0;; il figure alors dans les événements manqués</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Date</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Heure</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Récurrence</translation>
    </message>
    <message>
        <source>Re&amp;curring</source>
        <translation>Récurr&amp;ent</translation>
    </message>
    <message>
        <source>&amp;Schedule...</source>
        <translation>Planificati&amp;on…</translation>
    </message>
    <message>
        <source>Custom sound</source>
        <translation>Son personnalisé</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Supp&amp;rimer</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>No additional parameters for this event type</source>
        <translation>Aucun paramètre supplémentaire pour ce type d&apos;événement</translation>
    </message>
    <message>
        <source>Launch/Open  - additional parameters</source>
        <translation>Lancer/Ouvrir - paramètres supplémentaires</translation>
    </message>
    <message>
        <source>Pat&amp;h</source>
        <translation>Che&amp;min</translation>
    </message>
    <message>
        <source>Param&amp;eters</source>
        <translation>Paramè&amp;tres</translation>
    </message>
    <message>
        <source>Shutdown  - additional parameters</source>
        <translation>Arrêt - paramètres supplémentaires</translation>
    </message>
    <message>
        <source>Shutdo&amp;wn type</source>
        <translation>Type d&apos;arrê&amp;t</translation>
    </message>
    <message>
        <source>Mail message additional parameters</source>
        <translation>Courriel - paramètres supplémentaires</translation>
    </message>
    <message>
        <source>T&amp;o</source>
        <translation>Destina&amp;taire</translation>
    </message>
    <message>
        <source>Su&amp;bject</source>
        <translation>Ob&amp;jet</translation>
    </message>
    <message>
        <source>Messa&amp;ge</source>
        <translation>Messa&amp;ge</translation>
    </message>
    <message>
        <source>Open URL  - additional parameters</source>
        <translation>Ouvrir une URL - paramètres supplémentaires</translation>
    </message>
    <message>
        <source>UR&amp;L</source>
        <translation>UR&amp;L</translation>
    </message>
    <message>
        <source>Startup message  - additional parameters</source>
        <translation>Message de démarrage - paramètres supplémentaires</translation>
    </message>
    <message>
        <source>Interva&amp;l</source>
        <translation>Interva&amp;lle</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>Dé&amp;but</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Fin</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historique…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Pense-bête</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Vol&amp;ume</source>
        <translation>&amp;Volume</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>The event&apos;s sound plays this loud, in percent of the system&apos;s volume</source>
        <translation>Volume du son de l&apos;événement, en pourcentage du volume du système</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Repeat the sound every</source>
        <translation>Répéter le son toutes les</translation>
    </message>
    <message>
        <source>Repeat the sound every ... minutes until I close the window</source>
        <translation>Répéter le son toutes les … minutes jusqu’à la fermeture de la fenêtre</translation>
    </message>
    <message>
        <source>While the notification waits in its window, unseen; at most 60 times. 0: once</source>
        <translation>Tant que la notification attend dans sa fenêtre sans avoir été vue&#xa0;; 60&#xa0;fois au plus. 0&#xa0;: une seule fois</translation>
    </message>
    <message>
        <source>minutes until I close the window</source>
        <translation>minutes jusqu’à la fermeture de la fenêtre</translation>
    </message>
    <message>
        <source>Wa&amp;ke the computer for this event</source>
        <translation>R&amp;éveiller l&apos;ordinateur pour cet événement</translation>
    </message>
    <message>
        <source>The computer is woken from suspend a minute before the event, so the program can perform it</source>
        <translation>L&apos;ordinateur sort de la mise en veille une minute avant l&apos;événement, afin que le programme puisse l&apos;exécuter</translation>
    </message>
</context>
<context>
    <name>TimeText</name>
    <message>
        <source>today</source>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>demain</translation>
    </message>
    <message>
        <source>Next: nothing planned</source>
        <translation>Prochain&#xa0;: rien de prévu</translation>
    </message>
    <message>
        <source>Next: %1, %2</source>
        <translation>Prochain&#xa0;: %1, %2</translation>
    </message>
</context>
<context>
    <name>TnudCalForm</name>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
</context>
<context>
    <name>TnudForm</name>
    <message>
        <source>Cannot save events: </source>
        <translation>Impossible d&apos;enregistrer les événements&#xa0;: </translation>
    </message>
    <message>
        <source>Error in system registry</source>
        <translation>Erreur dans le registre système</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Report: %1: %2</source>
        <translation>Signalement&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Reporter</translation>
    </message>
    <message>
        <source>Nudgel is importing another calendar: try again when it is done.</source>
        <translation>Nudgel importe déjà un autre calendrier&#xa0;: réessayez quand ce sera fini.</translation>
    </message>
    <message>
        <source>Nudgel has a window open: close it, then import again.</source>
        <translation>Une fenêtre de Nudgel est ouverte&#xa0;: fermez-la, puis relancez l&apos;importation.</translation>
    </message>
    <message>
        <source>But the events cannot be saved (%1): they are kept until Nudgel ends. Make room, then import again.</source>
        <translation>Mais les événements ne peuvent pas être enregistrés (%1)&#xa0;: ils sont gardés jusqu&apos;à la fin de Nudgel. Libérez de la place, puis relancez l&apos;importation.</translation>
    </message>
    <message>
        <source>Calendar sync: %1</source>
        <translation>Synchronisation du calendrier&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TnudNotifForm</name>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Reporter</translation>
    </message>
</context>
<context>
    <name>TnudWizForm</name>
    <message>
        <source>Events Wizard</source>
        <translation>Assistant d&apos;événements</translation>
    </message>
    <message>
        <source>Welcome to the Nudgel! Events Wizard</source>
        <translation>Bienvenue dans l&apos;assistant d&apos;événements de Nudgel!</translation>
    </message>
    <message>
        <source>This wizard will help you to create new event.

Click the &quot;Next&quot; button to proceed.</source>
        <translation>Cet assistant vous aide à créer un nouvel événement.

Cliquez sur le bouton «&#xa0;Suivant&#xa0;» pour continuer.</translation>
    </message>
    <message>
        <source>Select new event&apos;s name and click &quot;Next&quot;</source>
        <translation>Choisissez le nom du nouvel événement et cliquez sur «&#xa0;Suivant&#xa0;»</translation>
    </message>
    <message>
        <source>N&amp;ame</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>&amp;Inactive</source>
        <translation>&amp;Inactif</translation>
    </message>
    <message>
        <source>Delete &amp;on completion</source>
        <translation>&amp;Supprimer une fois exécuté</translation>
    </message>
    <message>
        <source>Select new event&apos;s type and click &quot;Next&quot;</source>
        <translation>Choisissez le type du nouvel événement et cliquez sur «&#xa0;Suivant&#xa0;»</translation>
    </message>
    <message>
        <source>Event t&amp;ype</source>
        <translation>&amp;Type d&apos;événement</translation>
    </message>
    <message>
        <source>Select shutdown type and click &quot;Next&quot;</source>
        <translation>Choisissez le type d&apos;arrêt et cliquez sur «&#xa0;Suivant&#xa0;»</translation>
    </message>
    <message>
        <source>Shutdo&amp;wn type</source>
        <translation>&amp;Type d&apos;arrêt</translation>
    </message>
    <message>
        <source>Select application or document and click &quot;Next&quot;</source>
        <translation>Choisissez le programme ou le document et cliquez sur «&#xa0;Suivant&#xa0;»</translation>
    </message>
    <message>
        <source>P&amp;ath</source>
        <translation>&amp;Chemin</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Para&amp;meters</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>Select mail message parameters and click &quot;Next&quot;</source>
        <translation>Choisissez les paramètres du courriel et cliquez sur «&#xa0;Suivant&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Destinataire</translation>
    </message>
    <message>
        <source>&amp;Subject</source>
        <translation>&amp;Objet</translation>
    </message>
    <message>
        <source>&amp;Message</source>
        <translation>&amp;Message</translation>
    </message>
    <message>
        <source>Select URL to open and click &quot;Next&quot;</source>
        <translation>Choisissez l&apos;URL à ouvrir et cliquez sur «&#xa0;Suivant&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;URL</source>
        <translation>&amp;URL</translation>
    </message>
    <message>
        <source>Select startup interval and click &quot;Next&quot;</source>
        <translation>Choisissez l&apos;intervalle de démarrage et cliquez sur «&#xa0;Suivant&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;Interval</source>
        <translation>&amp;Intervalle</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Début</translation>
    </message>
    <message>
        <source>E&amp;nd</source>
        <translation>&amp;Fin</translation>
    </message>
    <message>
        <source>Select event&apos;s custom sound file and click &quot;Next&quot;</source>
        <translation>Choisissez le fichier son personnalisé de l&apos;événement et cliquez sur «&#xa0;Suivant&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;Sound file</source>
        <translation>&amp;Fichier son</translation>
    </message>
    <message>
        <source>Select event&apos;s date and time and click &quot;Next&quot;</source>
        <translation>Choisissez la date et l&apos;heure de l&apos;événement et cliquez sur «&#xa0;Suivant&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Date</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Heure</translation>
    </message>
    <message>
        <source>Select event&apos;s recurrence and click &quot;Finish&quot;</source>
        <translation>Choisissez la récurrence de l&apos;événement et cliquez sur «&#xa0;Terminer&#xa0;»</translation>
    </message>
    <message>
        <source>Rec&amp;urring</source>
        <translation>&amp;Récurrent</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>&amp;month(s)</source>
        <translation>&amp;mois</translation>
    </message>
    <message>
        <source>d&amp;ay(s)</source>
        <translation>&amp;jour(s)</translation>
    </message>
    <message>
        <source>&amp;hour(s)</source>
        <translation>&amp;heure(s)</translation>
    </message>
    <message>
        <source>minute(&amp;s)</source>
        <translation>mi&amp;nute(s)</translation>
    </message>
    <message>
        <source>Finish date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>&amp;Recur till</source>
        <translation>Répé&amp;ter jusqu&apos;au</translation>
    </message>
    <message>
        <source>Recur till</source>
        <translation>Répéter jusqu&apos;au</translation>
    </message>
    <message>
        <source>Perform if late b&amp;y at most</source>
        <translation>Exécuter si en retard d&apos;au &amp;plus</translation>
    </message>
    <message>
        <source>When it passed while the program was not watching (off, asleep, switched off). 0: never by itself, it is listed as missed</source>
        <translation>Quand l&apos;événement est passé alors que le programme ne le surveillait pas (arrêté, en veille, désactivé). 0&#xa0;: jamais de lui-même&#xa0;; il figure alors dans les événements manqués</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Next five</source>
        <translation>Cinq prochaines</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Fichiers son (*.wav)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Précédent</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Suivant &gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volume</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>The event&apos;s sound plays this loud, in percent of the system&apos;s volume</source>
        <translation>Volume du son de l&apos;événement, en pourcentage du volume du système</translation>
    </message>
    <message>
        <source>Repeat the sound every</source>
        <translation>Répéter le son toutes les</translation>
    </message>
    <message>
        <source>Repeat the sound every ... minutes until I close the window</source>
        <translation>Répéter le son toutes les … minutes jusqu’à la fermeture de la fenêtre</translation>
    </message>
    <message>
        <source>While the notification waits in its window, unseen; at most 60 times. 0: once</source>
        <translation>Tant que la notification attend dans sa fenêtre sans avoir été vue&#xa0;; 60&#xa0;fois au plus. 0&#xa0;: une seule fois</translation>
    </message>
    <message>
        <source>minutes until I close the window</source>
        <translation>minutes jusqu’à la fermeture de la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Wake the computer for this event</source>
        <translation>R&amp;éveiller l&apos;ordinateur pour cet événement</translation>
    </message>
    <message>
        <source>The computer is woken from suspend a minute before the event, so the program can perform it</source>
        <translation>L&apos;ordinateur sort de la mise en veille une minute avant l&apos;événement, afin que le programme puisse l&apos;exécuter</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Nudgel! (disabled)</source>
        <translation>Nudgel! (désactivé)</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Properties...</source>
        <translation>&amp;Propriétés…</translation>
    </message>
    <message>
        <source>&amp;Wizard...</source>
        <translation>&amp;Assistant…</translation>
    </message>
    <message>
        <source>Show &amp;clock</source>
        <translation>Afficher l&apos;h&amp;orloge</translation>
    </message>
    <message>
        <source>Show stick&amp;er</source>
        <translation>Afficher le pense-&amp;bête</translation>
    </message>
    <message>
        <source>Show calen&amp;dar</source>
        <translation>Afficher le &amp;calendrier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À p&amp;ropos…</translation>
    </message>
    <message>
        <source>Disab&amp;le</source>
        <translation>Désacti&amp;ver</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Enab&amp;le</source>
        <translation>Acti&amp;ver</translation>
    </message>
    <message>
        <source>Hide &amp;clock</source>
        <translation>Masquer l&apos;h&amp;orloge</translation>
    </message>
    <message>
        <source>Hide stick&amp;er</source>
        <translation>Masquer le pense-&amp;bête</translation>
    </message>
    <message>
        <source>Hide calen&amp;dar</source>
        <translation>Masquer le &amp;calendrier</translation>
    </message>
    <message>
        <source>Hi&amp;story...</source>
        <translation>&amp;Historique…</translation>
    </message>
</context>
<context>
    <name>WakeTimers</name>
    <message>
        <source>This system offers no way to wake the computer.</source>
        <translation>Ce système n&apos;offre aucun moyen de réveiller l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>The system refused the wake-up timer: %1</source>
        <translation>Le système a refusé le minuteur de réveil&#xa0;: %1</translation>
    </message>
</context>
</TS>
