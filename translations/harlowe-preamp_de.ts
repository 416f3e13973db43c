<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CliWords</name>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>%1 is locked by a program that has ended: remove %2 (as root) and try again</source>
        <translation>%1 ist von einem beendeten Programm gesperrt: %2 (als root) löschen und erneut versuchen</translation>
    </message>
    <message>
        <source>%1 is in use by another program: process %2</source>
        <translation>%1 wird von einem anderen Programm benutzt: Prozess %2</translation>
    </message>
    <message>
        <source>%1 is in use by another program: process %2 (%3)</source>
        <translation>%1 wird von einem anderen Programm benutzt: Prozess %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>the factory profile was not read back whole: %1 unread, %n reply out of range skipped</source>
        <translation>
            <numerusform>das Werksprofil wurde nicht vollständig zurückgelesen: %1 ungelesen, %n Antwort außerhalb des Bereichs übersprungen</numerusform>
            <numerusform>das Werksprofil wurde nicht vollständig zurückgelesen: %1 ungelesen, %n Antworten außerhalb des Bereichs übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the factory profile was not read back whole: %1 unread, %n replies out of range skipped</source>
        <translation>
            <numerusform>das Werksprofil wurde nicht vollständig zurückgelesen: %1 ungelesen, %n Antwort außerhalb des Bereichs übersprungen</numerusform>
            <numerusform>das Werksprofil wurde nicht vollständig zurückgelesen: %1 ungelesen, %n Antworten außerhalb des Bereichs übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the user profile was not read back whole: %1 unread, %n reply out of range skipped</source>
        <translation>
            <numerusform>das Benutzerprofil wurde nicht vollständig zurückgelesen: %1 ungelesen, %n Antwort außerhalb des Bereichs übersprungen</numerusform>
            <numerusform>das Benutzerprofil wurde nicht vollständig zurückgelesen: %1 ungelesen, %n Antworten außerhalb des Bereichs übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the user profile was not read back whole: %1 unread, %n replies out of range skipped</source>
        <translation>
            <numerusform>das Benutzerprofil wurde nicht vollständig zurückgelesen: %1 ungelesen, %n Antwort außerhalb des Bereichs übersprungen</numerusform>
            <numerusform>das Benutzerprofil wurde nicht vollständig zurückgelesen: %1 ungelesen, %n Antworten außerhalb des Bereichs übersprungen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Minimum</source>
        <extracomment>the bottom of a knob&apos;s range, as in &quot;Bass Minimum&quot;</extracomment>
        <translation>%1 Minimum</translation>
    </message>
    <message>
        <source>%1 Maximum</source>
        <extracomment>the top of a knob&apos;s range, as in &quot;Bass Maximum&quot;</extracomment>
        <translation>%1 Maximum</translation>
    </message>
    <message>
        <source>Volume Virtual Centre</source>
        <translation>Lautstärke virtuelle Mitte</translation>
    </message>
    <message>
        <source>%1 frequency</source>
        <translation>%1 Frequenz</translation>
    </message>
    <message>
        <source>%1 Q</source>
        <translation>%1 Güte (Q)</translation>
    </message>
    <message>
        <source>%1 filter %2 %3</source>
        <extracomment>%1 the group (&quot;Bass&quot;), %2 the filter&apos;s number, %3 its part (&quot;frequency&quot;)</extracomment>
        <translation>%1 Filter %2 %3</translation>
    </message>
    <message>
        <source>Battery %1</source>
        <translation>Batterie %1</translation>
    </message>
    <message>
        <source>Battery %1 %2</source>
        <translation>Batterie %1 %2</translation>
    </message>
    <message>
        <source>Tuner %1</source>
        <translation>Stimmgerät %1</translation>
    </message>
    <message>
        <source>Label %1</source>
        <translation>Beschriftung %1</translation>
    </message>
    <message>
        <source>Codec %1</source>
        <translation>Codec %1</translation>
    </message>
    <message>
        <source>Codec %1 %2</source>
        <translation>Codec %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n field</source>
        <translation>
            <numerusform>%n Feld</numerusform>
            <numerusform>%n Felder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields</source>
        <translation>
            <numerusform>%n Feld</numerusform>
            <numerusform>%n Felder</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>
Options: --port PATH (repeatable), --no-scan, --demo[=2|3], --timeout S,
--verbose; see harlowe-preamp --help.
</source>
        <translation>
Optionen: --port PATH (mehrfach), --no-scan, --demo[=2|3], --timeout S,
--verbose; siehe harlowe-preamp --help.
</translation>
    </message>
    <message>
        <source>usage: harlowe-preamp ports [options]

Lists the serial ports that a scan tries, in scan order: first the devices
named with --port, then the USB serial ports. Tries them in turn, as the
window does, until a preamp answers. One line a port, fields separated by a
tab: the device, then &quot;preamp&quot; and the model text for the port a preamp
answers on, &quot;unknown-model&quot; and the text for a device that answers with a
model the program does not know, &quot;no-answer&quot; for a port tried without
success, and &quot;not-tried&quot; for ports after the preamp.
</source>
        <translation>Aufruf: harlowe-preamp ports [Optionen]

Nennt die seriellen Anschlüsse, die eine Suche versucht, in Suchreihenfolge:
zuerst die mit --port genannten Geräte, dann die seriellen USB-Anschlüsse.
Versucht sie der Reihe nach, wie das Fenster, bis ein Vorverstärker antwortet.
Eine Zeile je Anschluss, Felder durch Tabulator getrennt: das Gerät, dann
&quot;preamp&quot; und der Modelltext für den Anschluss, an dem ein Vorverstärker
antwortet, &quot;unknown-model&quot; und der Text für ein Gerät, das mit einem dem
Programm unbekannten Modell antwortet, &quot;no-answer&quot; für einen erfolglos
versuchten Anschluss und &quot;not-tried&quot; für Anschlüsse nach dem Vorverstärker.
</translation>
    </message>
    <message>
        <source>usage: harlowe-preamp info [options]

Finds the preamp and shows its port, model text, option bits (the codec it
carries and whether it has the extended group) and the profile it runs
(0 factory, 1 user). Reads no profile back and leaves the preamp on the
profile it runs.
</source>
        <translation>Aufruf: harlowe-preamp info [Optionen]

Findet den Vorverstärker und zeigt seinen Anschluss, Modelltext, die
Optionsbits (der eingebaute Codec und ob er die erweiterte Gruppe hat) und das
laufende Profil (0 Werk, 1 Benutzer). Liest kein Profil zurück und lässt den
Vorverstärker im laufenden Profil.
</translation>
    </message>
    <message>
        <source>usage: harlowe-preamp dump [--profile P] [--format F] [options]

Reads both profiles back, as the window does on connecting, and prints one or
both on standard output.
  --profile P   user (the default), factory, or both
  --format F    text (the default): the &quot;set&quot; command lines of every setting
                the read-back fills in, the same lines the preamp sends; with
                both profiles each follows a &quot;# factory profile&quot; or
                &quot;# user profile&quot; line.
                json: an object with named fields, as export writes it; with
                both profiles an object holding &quot;factory&quot; and &quot;user&quot;.
When a reply of the preamp could not be used (a value out of range) or a
setting stayed unread, what was read is printed all the same, the settings
missing are named on standard error, and the exit status is 5.
</source>
        <translation>Aufruf: harlowe-preamp dump [--profile P] [--format F] [Optionen]

Liest beide Profile zurück, wie das Fenster beim Verbinden, und gibt eines oder
beide auf der Standardausgabe aus.
  --profile P   user (Vorgabe), factory oder both
  --format F    text (Vorgabe): die &quot;set&quot;-Befehlszeilen jeder Einstellung, die
                das Zurücklesen füllt, dieselben Zeilen, die der Vorverstärker
                sendet; bei beiden Profilen folgt jedes einer Zeile
                &quot;# factory profile&quot; oder &quot;# user profile&quot;.
                json: ein Objekt mit benannten Feldern, wie export es schreibt;
                bei beiden Profilen ein Objekt mit &quot;factory&quot; und &quot;user&quot;.
Konnte eine Antwort des Vorverstärkers nicht verwendet werden (ein Wert außerhalb
des Bereichs) oder blieb eine Einstellung ungelesen, wird das Gelesene trotzdem
ausgegeben, die fehlenden Einstellungen werden auf der Standardfehlerausgabe
genannt, und der Rückgabewert ist 5.
</translation>
    </message>
    <message>
        <source>usage: harlowe-preamp backup FILE.pmprf [--factory] [options]

Reads the profiles back and saves the user profile to FILE, signed as a user
profile, exactly as the window&apos;s &quot;Save Profile&quot;. With --factory, saves the
factory profile signed as a factory profile, as &quot;Save Factory Profile&quot; does,
which needs factory mode (the file wyrm.flg in
~/.config/harlowe-preamp-manager). When a reply of the preamp could not be
used or a setting stayed unread, nothing is written: the settings missing are
named and the exit status is 5.
</source>
        <translation>Aufruf: harlowe-preamp backup FILE.pmprf [--factory] [Optionen]

Liest die Profile zurück und speichert das Benutzerprofil in FILE, als
Benutzerprofil signiert, genau wie &quot;Profil speichern&quot; im Fenster. Mit --factory
wird das Werksprofil als Werksprofil signiert gespeichert, wie &quot;Werksprofil
speichern&quot;; das braucht den Werksmodus (die Datei wyrm.flg in
~/.config/harlowe-preamp-manager). Konnte eine Antwort des Vorverstärkers nicht
verwendet werden oder blieb eine Einstellung ungelesen, wird nichts geschrieben:
die fehlenden Einstellungen werden genannt, und der Rückgabewert ist 5.
</translation>
    </message>
    <message>
        <source>usage: harlowe-preamp restore FILE.pmprf [--factory] [--no-snapshot]
                               [options]

Loads FILE into the preamp as the window&apos;s &quot;Load Profile&quot; does: the profile&apos;s
settings go to the preamp&apos;s user profile, followed by &quot;saveall&quot;. With
--factory, as &quot;Load Factory Profile&quot;: the file must be signed as a factory
profile, and its settings go to the factory profile, after which the preamp
goes back to the user profile. A file that would be refused (not a regular
file, cut short, a value that is not a number, a signature that does not
match) is refused before anything is sent (exit status 3). Afterwards the
profile is read back: settings that the preamp does not hold as the file says
are named, and the exit status is 5.
Before anything is sent, what the preamp held in that profile is kept in the
library&apos;s history (see harlowe-preamp history --help), and the command says
where; when it cannot be kept (a read-only or full disk, a read-back that was
not whole), nothing is sent and the exit status is 3. --no-snapshot keeps
nothing.
</source>
        <translation>Aufruf: harlowe-preamp restore FILE.pmprf [--factory] [--no-snapshot]
                               [Optionen]

Lädt FILE in den Vorverstärker wie &quot;Profil laden&quot; im Fenster: die Einstellungen
des Profils gehen ins Benutzerprofil des Vorverstärkers, gefolgt von &quot;saveall&quot;.
Mit --factory wie &quot;Werksprofil laden&quot;: die Datei muss als Werksprofil signiert
sein, ihre Einstellungen gehen ins Werksprofil, danach kehrt der Vorverstärker
zum Benutzerprofil zurück. Eine Datei, die abgelehnt würde (keine reguläre
Datei, abgeschnitten, ein Wert, der keine Zahl ist, eine unpassende Signatur),
wird abgelehnt, bevor etwas gesendet wird (Rückgabewert 3). Danach wird das
Profil zurückgelesen: Einstellungen, die der Vorverstärker nicht so hält, wie
die Datei sagt, werden genannt, und der Rückgabewert ist 5.
Bevor etwas gesendet wird, wird, was der Vorverstärker in diesem Profil hatte,
im Verlauf der Bibliothek aufbewahrt (siehe harlowe-preamp history --help), und
der Befehl sagt wo; lässt es sich nicht aufbewahren (ein schreibgeschützter oder
voller Datenträger, ein unvollständiges Zurücklesen), wird nichts gesendet, und
der Rückgabewert ist 3. --no-snapshot bewahrt nichts auf.
</translation>
    </message>
    <message>
        <source>usage: harlowe-preamp export FILE.pmprf

Prints the profile file FILE as JSON on standard output: every field by name,
filter types with their names, the signature with its state (unsigned, user or
factory), and the bytes the file carries without using them. import turns the
JSON back into the same 1053 bytes. A file that is no profile (shorter than
1053 bytes, or a signature that matches nothing) is refused (exit status 3).
No preamp is needed.
</source>
        <translation>Aufruf: harlowe-preamp export FILE.pmprf

Gibt die Profildatei FILE als JSON auf der Standardausgabe aus: jedes Feld mit
Namen, Filtertypen mit ihren Namen, die Signatur mit ihrem Zustand (unsigned,
user oder factory) und die Bytes, die die Datei ungenutzt mitführt. import
macht aus dem JSON wieder dieselben 1053 Bytes. Eine Datei, die kein Profil ist
(kürzer als 1053 Bytes oder eine Signatur, die zu nichts passt), wird abgelehnt
(Rückgabewert 3). Kein Vorverstärker nötig.
</translation>
    </message>
    <message>
        <source>usage: harlowe-preamp import FILE.json OUT.pmprf

Writes the profile file OUT from a JSON profile as export writes it. Every
field must be present, once; a field that is missing, repeated, unknown or of
the wrong kind is named and nothing is written (exit status 3). A filter may
give &quot;typeName&quot; in place of &quot;type&quot;. Leaving out &quot;signature.bytes&quot; signs the
profile as &quot;signature.state&quot; says: &quot;user&quot;, &quot;factory&quot; or &quot;unsigned&quot;. Reals that
a JSON number cannot carry are the texts &quot;-0&quot;, &quot;inf&quot;, &quot;-inf&quot; and &quot;nan&quot;. OUT
must not be FILE itself. No preamp is needed.
</source>
        <translation>Aufruf: harlowe-preamp import FILE.json OUT.pmprf

Schreibt die Profildatei OUT aus einem JSON-Profil, wie export es schreibt.
Jedes Feld muss genau einmal vorhanden sein; ein fehlendes, doppeltes,
unbekanntes oder falsch geartetes Feld wird genannt, und nichts wird geschrieben
(Rückgabewert 3). Ein Filter darf &quot;typeName&quot; statt &quot;type&quot; angeben. Ohne
&quot;signature.bytes&quot; wird das Profil signiert, wie &quot;signature.state&quot; sagt: &quot;user&quot;,
&quot;factory&quot; oder &quot;unsigned&quot;. Reelle Zahlen, die eine JSON-Zahl nicht tragen kann,
sind die Texte &quot;-0&quot;, &quot;inf&quot;, &quot;-inf&quot; und &quot;nan&quot;. OUT darf nicht FILE selbst sein.
Kein Vorverstärker nötig.
</translation>
    </message>
    <message>
        <source>usage: harlowe-preamp diff A B [options]

Lists the fields in which two profiles differ, one line each with the field,
its value in A and its value in B, separated by tabs; nothing when they
agree. A and B are profile files, names of profiles in the library (a name
that is also a file is refused: write ./NAME for the file or library:NAME
for the profile), or &quot;user&quot; or &quot;factory&quot; for the profiles of the connected
preamp (./user is a file of that name, library:user a library profile). When
the preamp takes part, only the fields that its read-back fills in are
compared. As diff and cmp do, the exit status is 0 when the profiles agree and
1 when they differ.
</source>
        <translation>Aufruf: harlowe-preamp diff A B [Optionen]

Nennt die Felder, in denen zwei Profile abweichen, je Zeile das Feld, sein Wert
in A und sein Wert in B, durch Tabulatoren getrennt; nichts, wenn sie
übereinstimmen. A und B sind Profildateien, Namen von Profilen der Bibliothek
(ein Name, der auch eine Datei ist, wird abgelehnt: ./NAME für die Datei oder
library:NAME für das Profil schreiben) oder &quot;user&quot; bzw. &quot;factory&quot; für die
Profile des verbundenen Vorverstärkers (./user ist eine Datei dieses Namens,
library:user ein Bibliotheksprofil). Ist der Vorverstärker beteiligt, werden nur
die Felder verglichen, die sein Zurücklesen füllt. Wie bei diff und cmp ist der
Rückgabewert 0, wenn die Profile übereinstimmen, und 1, wenn sie abweichen.
</translation>
    </message>
    <message>
        <source>%1 (see harlowe-preamp --help)</source>
        <translation>%1 (siehe harlowe-preamp --help)</translation>
    </message>
    <message>
        <source>--timeout takes a number of seconds from 0.001 to 86400, not &quot;%1&quot;</source>
        <translation>--timeout nimmt eine Zahl von Sekunden von 0.001 bis 86400, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--demo takes the model 2 or 3, not &quot;%1&quot;</source>
        <translation>--demo nimmt das Modell 2 oder 3, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <translation>%1 ist keine Option von %2</translation>
    </message>
    <message>
        <source>--port needs a device path</source>
        <translation>--port braucht einen Gerätepfad</translation>
    </message>
    <message>
        <source>--profile takes user, factory or both</source>
        <translation>--profile nimmt user, factory oder both</translation>
    </message>
    <message>
        <source>--format takes text or json</source>
        <translation>--format nimmt text oder json</translation>
    </message>
    <message>
        <source>a command is needed</source>
        <translation>ein Befehl wird gebraucht</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>unbekannter Befehl %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 takes %n operand, not %2</source>
        <translation>
            <numerusform>%1 nimmt %n Operanden, nicht %2</numerusform>
            <numerusform>%1 nimmt %n Operanden, nicht %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 takes %n operands, not %2</source>
        <translation>
            <numerusform>%1 nimmt %n Operanden, nicht %2</numerusform>
            <numerusform>%1 nimmt %n Operanden, nicht %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: a file name is empty</source>
        <translation>%1: ein Dateiname ist leer</translation>
    </message>
    <message>
        <source>import would write over its own input %1: give another OUT</source>
        <translation>import würde seine eigene Eingabe %1 überschreiben: ein anderes OUT angeben</translation>
    </message>
    <message>
        <source>the simulated preamp did not start: %1</source>
        <translation>der simulierte Vorverstärker ist nicht gestartet: %1</translation>
    </message>
    <message>
        <source>cannot export %1: it is %2 bytes long, shorter than a profile (1053 bytes): cut off</source>
        <translation>%1 kann nicht exportiert werden: sie ist %2 Bytes lang, kürzer als ein Profil (1053 Bytes): abgeschnitten</translation>
    </message>
    <message>
        <source>cannot export %1: its signature matches no profile (damaged, or not a profile file)</source>
        <translation>%1 kann nicht exportiert werden: ihre Signatur passt zu keinem Profil (beschädigt oder keine Profildatei)</translation>
    </message>
    <message>
        <source>warning: %1 is longer than a profile file (1053 bytes): only the first 1053 bytes count</source>
        <translation>Warnung: %1 ist länger als eine Profildatei (1053 Bytes): nur die ersten 1053 Bytes zählen</translation>
    </message>
    <message>
        <source>cannot import %1: %2</source>
        <translation>%1 kann nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>warning: the signature of %1 does not match its values, so loading it will be refused (leave out &quot;signature.bytes&quot; to sign it as &quot;signature.state&quot; says)</source>
        <translation>Warnung: die Signatur von %1 passt nicht zu ihren Werten, das Laden wird also abgelehnt (&quot;signature.bytes&quot; weglassen, um sie so zu signieren, wie &quot;signature.state&quot; sagt)</translation>
    </message>
    <message>
        <source>%1 (see harlowe-preamp history --help)</source>
        <translation>%1 (siehe harlowe-preamp history --help)</translation>
    </message>
    <message>
        <source>history: N is a number from 1 (the newest), not &quot;%1&quot;</source>
        <translation>history: N ist eine Zahl ab 1 (die neueste), nicht &quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <source>the history holds %n snapshot, no number %1</source>
        <translation>
            <numerusform>der Verlauf enthält %n Schnappschuss, keine Nummer %1</numerusform>
            <numerusform>der Verlauf enthält %n Schnappschüsse, keine Nummer %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the history holds %n snapshots, no number %1</source>
        <translation>
            <numerusform>der Verlauf enthält %n Schnappschuss, keine Nummer %1</numerusform>
            <numerusform>der Verlauf enthält %n Schnappschüsse, keine Nummer %1</numerusform>
        </translation>
    </message>
    <message>
        <source>usage: harlowe-preamp history ACTION [options]

Before every store into the preamp (the window&apos;s Apply, Load Profile, Load
Factory Profile, Keep, Put Back, and restore here), what the preamp held in
that profile is kept in the library&apos;s history: a profile file with when it
was taken, the model, the user or factory profile, and what replaced it.
N counts from 1, the newest.

  list                      the snapshots, newest first: number, time, model,
                            profile, what replaced it
  show N                    a snapshot&apos;s details and main values
  restore N [--no-snapshot] store snapshot N back into the preamp&apos;s profile it
                            came from (itself preceded by a snapshot), then
                            read it back to confirm it
  name N NAME               make snapshot N an ordinary library profile NAME

  --format json             list and show in JSON
The history keeps the newest 200 snapshots, and every snapshot of the last
90 days. A snapshot that holds the same bytes as the one before is not
written twice.
Exit status: 0 done, 1 wrong command line, 2 no preamp found (restore), 3
refused by the library or the history, 4 and 5 as for restore.
</source>
        <translation>Aufruf: harlowe-preamp history ACTION [Optionen]

Vor jedem Speichern in den Vorverstärker (Übernehmen, Profil laden, Werksprofil
laden, Behalten und Zurücklegen im Fenster, und restore hier) wird, was der
Vorverstärker in diesem Profil hatte, im Verlauf der Bibliothek aufbewahrt:
eine Profildatei mit Zeitpunkt, Modell, Benutzer- oder Werksprofil und dem, was
sie ersetzt hat. N zählt ab 1, der neueste.

  list                      die Schnappschüsse, neueste zuerst: Nummer, Zeit,
                            Modell, Profil, was ihn ersetzt hat
  show N                    Einzelheiten und Hauptwerte eines Schnappschusses
  restore N [--no-snapshot] Schnappschuss N wieder in das Profil speichern, aus
                            dem er kam (selbst mit Schnappschuss davor), dann
                            zur Bestätigung zurücklesen
  name N NAME               Schnappschuss N zum gewöhnlichen Bibliotheksprofil
                            NAME machen

  --format json             list und show in JSON
Der Verlauf behält die neuesten 200 Schnappschüsse und jeden der letzten 90
Tage. Ein Schnappschuss mit denselben Bytes wie der vorige wird nicht zweimal
geschrieben.
Rückgabewert: 0 erledigt, 1 falsche Befehlszeile, 2 kein Vorverstärker gefunden
(restore), 3 von der Bibliothek oder dem Verlauf abgelehnt, 4 und 5 wie bei
restore.
</translation>
    </message>
    <message>
        <source>snapshot %1 cannot be restored: %2</source>
        <translation>Schnappschuss %1 kann nicht zurückgespielt werden: %2</translation>
    </message>
    <message>
        <source>no snapshot: what the preamp held is not kept (--no-snapshot)</source>
        <translation>kein Schnappschuss: was der Vorverstärker hatte, wird nicht aufbewahrt (--no-snapshot)</translation>
    </message>
    <message>
        <source>what the preamp held in its factory profile is kept in %1</source>
        <translation>was der Vorverstärker in seinem Werksprofil hatte, ist aufbewahrt in %1</translation>
    </message>
    <message>
        <source>what the preamp held in its user profile is kept in %1</source>
        <translation>was der Vorverstärker in seinem Benutzerprofil hatte, ist aufbewahrt in %1</translation>
    </message>
    <message>
        <source>%1 (see harlowe-preamp library --help)</source>
        <translation>%1 (siehe harlowe-preamp library --help)</translation>
    </message>
    <message>
        <source>the library has no profile named &quot;%1&quot;</source>
        <translation>die Bibliothek hat kein Profil namens &quot;%1&quot;</translation>
    </message>
    <message>
        <source>usage: harlowe-preamp library ACTION [options]

The profile library of harlowe-preamp-manager (the window&apos;s &quot;Profile
Library&quot;).

  list                      the library&apos;s profiles: name, model, guitar,
                            changed, and why a file cannot be used
  add NAME [--notes TEXT] [--guitar TEXT] [--factory]
                            store the preamp&apos;s user profile (in factory mode,
                            with --factory, its factory profile) as NAME
  show NAME                 an entry&apos;s details and main values
  export NAME FILE          copy the entry&apos;s profile file, byte for byte
  import FILE [--name NAME] copy a profile file into the library (named after
                            the file unless --name is given)
  remove NAME               move the entry to the trash (or, where the trash
                            cannot take it, delete it) and say which

  --format json             list and show in JSON
Names are written with control characters escaped (\n, \t, \xHH). A NAME
that begins with &quot;-&quot; follows &quot;--&quot;: library show -- -dash.
Exit status: 0 done, 1 wrong command line, 2 no preamp found (add), 3 refused
by the library.
</source>
        <translation>Aufruf: harlowe-preamp library ACTION [Optionen]

Die Profilbibliothek von harlowe-preamp-manager (die &quot;Profilbibliothek&quot; des
Fensters).

  list                      die Profile der Bibliothek: Name, Modell, Gitarre,
                            geändert, und warum eine Datei unbrauchbar ist
  add NAME [--notes TEXT] [--guitar TEXT] [--factory]
                            das Benutzerprofil des Vorverstärkers (im
                            Werksmodus mit --factory sein Werksprofil) als NAME
                            ablegen
  show NAME                 Einzelheiten und Hauptwerte eines Eintrags
  export NAME FILE          die Profildatei des Eintrags Byte für Byte kopieren
  import FILE [--name NAME] eine Profildatei in die Bibliothek kopieren (nach
                            der Datei benannt, außer mit --name)
  remove NAME               den Eintrag in den Papierkorb legen (oder, wo der
                            Papierkorb ihn nicht nimmt, löschen) und sagen, was

  --format json             list und show in JSON
Namen werden mit maskierten Steuerzeichen geschrieben (\n, \t, \xHH). Ein NAME,
der mit &quot;-&quot; beginnt, folgt auf &quot;--&quot;: library show -- -dash.
Rückgabewert: 0 erledigt, 1 falsche Befehlszeile, 2 kein Vorverstärker gefunden
(add), 3 von der Bibliothek abgelehnt.
</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name braucht einen Namen</translation>
    </message>
    <message>
        <source>library needs an action: list, add, show, export, import or remove</source>
        <translation>library braucht eine Aktion: list, add, show, export, import oder remove</translation>
    </message>
    <message>
        <source>unknown library action %1</source>
        <translation>unbekannte library-Aktion %1</translation>
    </message>
    <message>
        <source>library %1 takes %2 operand, not %3</source>
        <translation>library %1 nimmt %2 Operanden, nicht %3</translation>
    </message>
    <message>
        <source>library %1 takes %2 operands, not %3</source>
        <translation>library %1 nimmt %2 Operanden, nicht %3</translation>
    </message>
    <message>
        <source>%1 is not an option of library %2</source>
        <translation>%1 ist keine Option von library %2</translation>
    </message>
    <message>
        <source>library %1: a file name is empty</source>
        <translation>library %1: ein Dateiname ist leer</translation>
    </message>
    <message>
        <source>moved to the trash: %1</source>
        <translation>in den Papierkorb gelegt: %1</translation>
    </message>
    <message>
        <source>deleted (the trash could not take it: %1)</source>
        <translation>gelöscht (der Papierkorb konnte es nicht aufnehmen: %1)</translation>
    </message>
    <message>
        <source>the factory profile is stored in factory mode only</source>
        <translation>das Werksprofil wird nur im Werksmodus abgelegt</translation>
    </message>
    <message>
        <source>the library&apos;s &quot;%1&quot; is refused: %2</source>
        <translation>&quot;%1&quot; der Bibliothek wird abgelehnt: %2</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>die Ausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>unterbrochen</translation>
    </message>
    <message>
        <source>the preamp on %1 stopped answering while %2</source>
        <translation>der Vorverstärker an %1 antwortete nicht mehr beim %2</translation>
    </message>
    <message>
        <source>lost the preamp on %1 while %2</source>
        <translation>Vorverstärker an %1 verloren beim %2</translation>
    </message>
    <message>
        <source>identifying it</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>reading the profiles</source>
        <translation>Profile lesen</translation>
    </message>
    <message>
        <source>reading back its profiles</source>
        <translation>Zurücklesen seiner Profile</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>restoring the factory profile</source>
        <translation>Werksprofil laden</translation>
    </message>
    <message>
        <source>restoring the user profile</source>
        <translation>Benutzerprofil laden</translation>
    </message>
    <message>
        <source>taking the profile</source>
        <translation>Übernehmen des Profils</translation>
    </message>
    <message>
        <source>restoring the profile</source>
        <translation>Laden des Profils</translation>
    </message>
    <message>
        <source>lost the preamp on %1 before it stored %2: its stored profile is unchanged, but it plays a mix of the two until it is power-cycled or the restore is run again</source>
        <translation>Vorverstärker an %1 verloren, bevor er %2 speicherte: sein gespeichertes Profil ist unverändert, aber er spielt eine Mischung aus beiden, bis er aus- und eingeschaltet oder das Laden wiederholt wird</translation>
    </message>
    <message>
        <source>lost the preamp on %1 just after asking it to store %2: whether it did is not known; run the restore again</source>
        <translation>Vorverstärker an %1 verloren, gleich nachdem er %2 speichern sollte: ob er es tat, ist unbekannt; das Laden wiederholen</translation>
    </message>
    <message>
        <source>lost the preamp on %1 after it stored %2, before the profile could be read back to confirm it</source>
        <translation>Vorverstärker an %1 verloren, nachdem er %2 speicherte, bevor das Profil zur Bestätigung zurückgelesen werden konnte</translation>
    </message>
    <message>
        <source>reading the profile back</source>
        <translation>Profil zurücklesen</translation>
    </message>
    <message>
        <source>reading its profile back</source>
        <translation>Zurücklesen seines Profils</translation>
    </message>
    <message>
        <source>the factory profile was stored but could not be confirmed: the preamp&apos;s answers left %1 unread</source>
        <translation>das Werksprofil wurde gespeichert, konnte aber nicht bestätigt werden: die Antworten des Vorverstärkers ließen %1 ungelesen</translation>
    </message>
    <message>
        <source>the user profile was stored but could not be confirmed: the preamp&apos;s answers left %1 unread</source>
        <translation>das Benutzerprofil wurde gespeichert, konnte aber nicht bestätigt werden: die Antworten des Vorverstärkers ließen %1 ungelesen</translation>
    </message>
    <message>
        <source>the preamp does not hold the factory profile as sent, in %1</source>
        <translation>der Vorverstärker hält das Werksprofil nicht wie gesendet, in %1</translation>
    </message>
    <message>
        <source>the preamp does not hold the user profile as sent, in %1</source>
        <translation>der Vorverstärker hält das Benutzerprofil nicht wie gesendet, in %1</translation>
    </message>
    <message>
        <source>the preamp on %1 stopped answering while %2: it did not finish within %3 s</source>
        <translation>der Vorverstärker an %1 antwortete nicht mehr beim %2: er wurde nicht innerhalb von %3 s fertig</translation>
    </message>
    <message>
        <source>there is no serial port to scan (plug the preamp in, or name its device with --port)</source>
        <translation>es gibt keinen seriellen Anschluss zum Durchsuchen (den Vorverstärker anschließen oder sein Gerät mit --port nennen)</translation>
    </message>
    <message>
        <source>%1 answered as &quot;%2&quot;, which is no known preamp model</source>
        <translation>%1 antwortete als &quot;%2&quot;, kein bekanntes Vorverstärkermodell</translation>
    </message>
    <message>
        <source>permission denied on %1: this user may not read and write it</source>
        <translation>Zugriff auf %1 verweigert: dieser Benutzer darf es nicht lesen und schreiben</translation>
    </message>
    <message>
        <source>permission denied on %1: join the group %2 (sudo usermod -aG %2 $USER) and log in again</source>
        <translation>Zugriff auf %1 verweigert: der Gruppe %2 beitreten (sudo usermod -aG %2 $USER) und neu anmelden</translation>
    </message>
    <message>
        <source>nothing answered on %1 within %2 s</source>
        <translation>nichts antwortete an %1 innerhalb von %2 s</translation>
    </message>
    <message>
        <source>nothing answered on %1</source>
        <translation>nichts antwortete an %1</translation>
    </message>
    <message>
        <source>%1 (the window harlowe-preamp-manager is running and may hold the preamp)</source>
        <translation>%1 (das Fenster harlowe-preamp-manager läuft und hält vielleicht den Vorverstärker)</translation>
    </message>
    <message>
        <source>no preamp found: %1</source>
        <translation>kein Vorverstärker gefunden: %1</translation>
    </message>
    <message>
        <source>factory profiles are saved in factory mode only, and there is no %1</source>
        <translation>Werksprofile werden nur im Werksmodus gespeichert, und es gibt kein %1</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot load %1: %2</source>
        <translation>%1 kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>%1 is both a file and a library profile: write ./%1 for the file or library:%1 for the profile</source>
        <translation>%1 ist sowohl eine Datei als auch ein Bibliotheksprofil: ./%1 für die Datei oder library:%1 für das Profil schreiben</translation>
    </message>
    <message>
        <source>cannot read %1: no such file, and the library has no profile of that name</source>
        <translation>%1 kann nicht gelesen werden: keine solche Datei, und die Bibliothek hat kein Profil dieses Namens</translation>
    </message>
    <message>
        <source>no file name given</source>
        <translation>kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>larger than 1 MiB, too large for a profile</source>
        <translation>größer als 1 MiB, zu groß für ein Profil</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>kein solcher Ordner</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>der Ordner ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Steg</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>the soundboard pickup (under the guitar&apos;s top), not a human face</extracomment>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Bridge+Face</source>
        <translation>Steg+Decke</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <source>Midrange</source>
        <translation>Mitten</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Höhen</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>gain</source>
        <extracomment>a filter&apos;s boost or cut in dB</extracomment>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Input crossover</source>
        <translation>Eingangsweiche</translation>
    </message>
    <message>
        <source>Bass to Midrange crossover</source>
        <translation>Weiche Bass/Mitten</translation>
    </message>
    <message>
        <source>Midrange to Treble crossover</source>
        <translation>Weiche Mitten/Höhen</translation>
    </message>
    <message>
        <source>%1 (see harlowe-preamp setlist --help)</source>
        <translation>%1 (siehe harlowe-preamp setlist --help)</translation>
    </message>
    <message>
        <source>a song&apos;s place is a number from 1 to %1, not %2</source>
        <translation>der Platz eines Songs ist eine Zahl von 1 bis %1, nicht %2</translation>
    </message>
    <message>
        <source>unknown setlist action %1</source>
        <translation>unbekannte setlist-Aktion %1</translation>
    </message>
    <message>
        <source>setlist %1 takes %2 or %3 operands, not %4</source>
        <translation>setlist %1 nimmt %2 oder %3 Operanden, nicht %4</translation>
    </message>
    <message>
        <source>setlist %1 takes %2 operand, not %4</source>
        <translation>setlist %1 nimmt %2 Operanden, nicht %4</translation>
    </message>
    <message>
        <source>setlist %1 takes %2 operands, not %4</source>
        <translation>setlist %1 nimmt %2 Operanden, nicht %4</translation>
    </message>
    <message>
        <source>%1 is not an option of setlist %2</source>
        <translation>%1 ist keine Option von setlist %2</translation>
    </message>
    <message>
        <source>the set list &quot;%1&quot; has no songs</source>
        <translation>die Setliste &quot;%1&quot; hat keine Songs</translation>
    </message>
    <message>
        <source>Usage: harlowe-preamp setlist ACTION [OPERANDS] [OPTIONS]

The library&apos;s set lists: the profiles of a gig in the order of its songs.
  list [--format json]           the set lists&apos; names
  show NAME [--format json]      the songs, numbered from 1; a song whose profile
                                 is no longer in the library, or damaged, says so
  create NAME                    a new, empty set list
  rename NAME NEW                gives the set list another name
  add NAME ENTRY [--notes TEXT] [--at N]
                                 adds the library&apos;s profile ENTRY as a song, at
                                 place N (at the end without --at)
  move NAME FROM TO              moves the song at place FROM to place TO
  remove NAME [N]                removes song N, or without N the whole set list
Nothing of this talks to the preamp.
</source>
        <translation>Aufruf: harlowe-preamp setlist ACTION [OPERANDEN] [OPTIONEN]

Die Setlisten der Bibliothek: die Profile eines Auftritts in der Reihenfolge
seiner Songs.
  list [--format json]           die Namen der Setlisten
  show NAME [--format json]      die Songs, ab 1 nummeriert; ein Song, dessen
                                 Profil nicht mehr in der Bibliothek oder
                                 beschädigt ist, sagt es
  create NAME                    eine neue, leere Setliste
  rename NAME NEW                gibt der Setliste einen anderen Namen
  add NAME ENTRY [--notes TEXT] [--at N]
                                 fügt das Bibliotheksprofil ENTRY als Song ein,
                                 an Platz N (ohne --at am Ende)
  move NAME FROM TO              verschiebt den Song von Platz FROM nach TO
  remove NAME [N]                entfernt Song N, ohne N die ganze Setliste
Nichts davon spricht mit dem Vorverstärker.
</translation>
    </message>
    <message>
        <source>setlist needs an action: list, show, create, rename, add, move or remove</source>
        <translation>setlist braucht eine Aktion: list, show, create, rename, add, move oder remove</translation>
    </message>
    <message>
        <source>usage: harlowe-preamp try NAME [options]

Plays the library&apos;s profile NAME on the preamp, as Try in the window&apos;s library
does: the preamp is read back, and only the levels, crossovers, filters and
volume centre in which NAME differs from what it plays are sent, as live
changes. Nothing is stored: the preamp plays its stored user profile again
when it is switched on. What it plays is then read back; a field it does not
play as sent is named (exit status 5). A profile of the other model keeps the
preamp&apos;s bridge+face and microphone settings, and says so on standard error.
Prints the number of changes sent.
</source>
        <translation>Aufruf: harlowe-preamp try NAME [Optionen]

Probiert das Profil NAME der Bibliothek auf dem Vorverstärker aus, wie
&quot;Ausprobieren&quot; in der Bibliothek des Fensters: der Vorverstärker wird
zurückgelesen, und nur die Pegel, Weichen, Filter und Lautstärke Mitte, in
denen NAME von dem abweicht, was er spielt, werden als Live-Änderungen
gesendet. Nichts wird gespeichert: der Vorverstärker spielt beim Einschalten
wieder sein gespeichertes Benutzerprofil. Was er spielt, wird danach
zurückgelesen; ein Feld, das er nicht wie gesendet spielt, wird genannt
(Rückgabewert 5). Ein Profil des anderen Modells lässt die Einstellungen für
Steg+Decke und Mikrofon des Vorverstärkers, wie sie sind, und sagt das auf der
Standardfehlerausgabe.
Gibt die Zahl der gesendeten Änderungen aus.
</translation>
    </message>
    <message>
        <source>%1 is in use by another program</source>
        <translation>%1 wird von einem anderen Programm benutzt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a profile for the %2 model; this preamp is %3: its bridge+face and microphone settings stay as the preamp has them</source>
        <translation>&quot;%1&quot; ist ein Profil für das %2-Modell; dieser Vorverstärker ist %3: seine Einstellungen für Steg+Decke und Mikrofon bleiben, wie der Vorverstärker sie hat</translation>
    </message>
    <message numerus="yes">
        <source>%n change sent; nothing stored: the preamp plays its stored user profile again when it is switched on</source>
        <translation>
            <numerusform>%n Änderung gesendet; nichts gespeichert: der Vorverstärker spielt beim Einschalten wieder sein gespeichertes Benutzerprofil</numerusform>
            <numerusform>%n Änderungen gesendet; nichts gespeichert: der Vorverstärker spielt beim Einschalten wieder sein gespeichertes Benutzerprofil</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes sent; nothing stored: the preamp plays its stored user profile again when it is switched on</source>
        <translation>
            <numerusform>%n Änderung gesendet; nichts gespeichert: der Vorverstärker spielt beim Einschalten wieder sein gespeichertes Benutzerprofil</numerusform>
            <numerusform>%n Änderungen gesendet; nichts gespeichert: der Vorverstärker spielt beim Einschalten wieder sein gespeichertes Benutzerprofil</numerusform>
        </translation>
    </message>
    <message>
        <source>usage: harlowe-preamp [options] COMMAND [ARGS]

Backs up, restores, inspects and compares the profiles of a Harlowe preamp from
a terminal, with the link, settings model and profile files of
harlowe-preamp-manager.

Commands:
</source>
        <translation>Aufruf: harlowe-preamp [Optionen] BEFEHL [ARGUMENTE]

Sichert, lädt, zeigt und vergleicht die Profile eines Harlowe-Vorverstärkers im
Terminal, mit der Verbindung, dem Einstellungsmodell und den Profildateien von
harlowe-preamp-manager.

Befehle:
</translation>
    </message>
    <message>
        <source>
Before every store (restore, history restore) what the preamp held in that
profile is kept in the library&apos;s history, and the command says where;
--no-snapshot keeps nothing.

Options:
  --port PATH     scan this serial device first (repeatable, in order)
  --no-scan       scan only the devices named with --port, no USB port
  --demo[=2|3]    start a simulated preamp, model 2 (default) or 3, and scan
                  it first
  --timeout S     seconds to wait for a preamp to answer (default 10)
  -v, --verbose   report the link&apos;s progress and the program&apos;s log on
                  standard error
  -h, --help      show this help; COMMAND --help shows the command&apos;s
  --version       show the program&apos;s version
  --language L    speak language L (de, ja, en, ...) instead of the system&apos;s

Exit status: 0 done; 1 wrong command line, or for diff: the profiles differ;
2 no preamp found; 3 file refused or unreadable; 4 link to the preamp lost
midway; 5 the preamp&apos;s answers were incomplete, or it did not keep what was
restored.
</source>
        <translation>
Vor jedem Speichern (restore, history restore) wird, was der Vorverstärker in
diesem Profil hatte, im Verlauf der Bibliothek aufbewahrt, und der Befehl sagt
wo; --no-snapshot bewahrt nichts auf.

Optionen:
  --port PATH     dieses serielle Gerät zuerst durchsuchen (mehrfach, in
                  Reihenfolge)
  --no-scan       nur die mit --port genannten Geräte, keinen USB-Anschluss
  --demo[=2|3]    einen simulierten Vorverstärker starten, Modell 2 (Vorgabe)
                  oder 3, und ihn zuerst durchsuchen
  --timeout S     Sekunden, die auf eine Antwort gewartet wird (Vorgabe 10)
  -v, --verbose   den Fortschritt der Verbindung und das Protokoll des
                  Programms auf der Standardfehlerausgabe melden
  -h, --help      diese Hilfe; BEFEHL --help zeigt die des Befehls
  --version       die Version des Programms zeigen
  --language L    Sprache L (de, ja, en, ...) statt der des Systems sprechen

Rückgabewert: 0 erledigt; 1 falsche Befehlszeile, oder bei diff: die Profile
unterscheiden sich; 2 kein Vorverstärker gefunden; 3 Datei abgelehnt oder nicht
lesbar; 4 Verbindung zum Vorverstärker mittendrin verloren; 5 die Antworten des
Vorverstärkers waren unvollständig, oder er hat das Geladene nicht behalten.
</translation>
    </message>
    <message>
        <source>list the serial ports in scan order, and the one a
preamp answers on, with its model</source>
        <translation>die seriellen Anschlüsse in Suchreihenfolge, und
der, an dem ein Vorverstärker antwortet, mit Modell</translation>
    </message>
    <message>
        <source>show the preamp&apos;s model, options, active profile</source>
        <translation>Modell, Optionen und aktives Profil zeigen</translation>
    </message>
    <message>
        <source>read the profiles back and print them</source>
        <translation>die Profile zurücklesen und ausgeben</translation>
    </message>
    <message>
        <source>save the user (or factory) profile to FILE</source>
        <translation>das Benutzer- (oder Werks-)profil in FILE sichern</translation>
    </message>
    <message>
        <source>load FILE into the preamp&apos;s user (or factory)
profile, then read it back to confirm it</source>
        <translation>FILE ins Benutzer- (oder Werks-)profil laden und
zur Bestätigung zurücklesen</translation>
    </message>
    <message>
        <source>print the profile file FILE as JSON</source>
        <translation>die Profildatei FILE als JSON ausgeben</translation>
    </message>
    <message>
        <source>write the profile file OUT from a JSON profile</source>
        <translation>die Profildatei OUT aus einem JSON-Profil schreiben</translation>
    </message>
    <message>
        <source>list the fields in which two profiles differ; A
and B are profile files, library names, or user
or factory of the preamp</source>
        <translation>die Felder nennen, in denen zwei Profile abweichen;
A und B sind Profildateien, Bibliotheksnamen oder
user bzw. factory des Vorverstärkers</translation>
    </message>
    <message>
        <source>play the library&apos;s profile NAME on the preamp:
only the fields that differ are sent, nothing
is stored</source>
        <translation>das Profil NAME der Bibliothek auf dem
Vorverstärker ausprobieren: nur abweichende
Felder werden gesendet, nichts wird gespeichert</translation>
    </message>
    <message>
        <source>the window&apos;s profile library: list, add NAME,
show NAME, export NAME FILE, import FILE,
remove NAME</source>
        <translation>die Profilbibliothek des Fensters: list, add NAME,
show NAME, export NAME FILE, import FILE,
remove NAME</translation>
    </message>
    <message>
        <source>the library&apos;s set lists: list, show NAME,
create NAME, rename NAME NEW, add NAME ENTRY,
move NAME FROM TO, remove NAME [N]</source>
        <translation>die Setlisten der Bibliothek: list, show NAME,
create NAME, rename NAME NEW, add NAME ENTRY,
move NAME FROM TO, remove NAME [N]</translation>
    </message>
    <message>
        <source>what every store replaced: list, show N,
restore N, name N NAME</source>
        <translation>was jedes Speichern ersetzt hat: list, show N,
restore N, name N NAME</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>es ist eine Verknüpfung</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it exists</source>
        <translation>es existiert</translation>
    </message>
</context>
<context>
    <name>FilterControls</name>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Q Factor</source>
        <translation>Güte (Q)</translation>
    </message>
</context>
<context>
    <name>FilterType</name>
    <message>
        <source>Low Pass</source>
        <translation>Tiefpass</translation>
    </message>
    <message>
        <source>High Pass</source>
        <translation>Hochpass</translation>
    </message>
    <message>
        <source>Band Pass</source>
        <translation>Bandpass</translation>
    </message>
    <message>
        <source>Notch</source>
        <extracomment>a filter that cuts one narrow band (to tame a feedback frequency)</extracomment>
        <translation>Kerbfilter (Notch)</translation>
    </message>
    <message>
        <source>Parametric EQ</source>
        <translation>Parametrischer EQ</translation>
    </message>
    <message>
        <source>Low Shelf</source>
        <translation>Tiefen-Shelf</translation>
    </message>
    <message>
        <source>High Shelf</source>
        <translation>Höhen-Shelf</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Nicht benutzt</translation>
    </message>
</context>
<context>
    <name>LinuxDriverInstaller</name>
    <message>
        <source>Not run as root, because %1. Install the program from its package, or ask the administrator to add you to the group %2.</source>
        <translation>Nicht als root ausgeführt, weil %1. Das Programm aus seinem Paket installieren oder den Administrator bitten, Sie der Gruppe %2 hinzuzufügen.</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 cannot be looked at</source>
        <translation>%1 kann nicht geprüft werden</translation>
    </message>
    <message>
        <source>%1 can be changed by users other than root</source>
        <translation>%1 kann von anderen Benutzern als root geändert werden</translation>
    </message>
    <message>
        <source>Added %1 to the group %2 that may use serial ports. This takes effect for programs started after the next login.</source>
        <translation>%1 wurde der Gruppe %2 hinzugefügt, die serielle Anschlüsse benutzen darf. Das wirkt für Programme, die nach der nächsten Anmeldung gestartet werden.</translation>
    </message>
    <message>
        <source>%1 is in the group %2 that may use serial ports. This takes effect for programs started after the next login.</source>
        <translation>%1 ist in der Gruppe %2, die serielle Anschlüsse benutzen darf. Das wirkt für Programme, die nach der nächsten Anmeldung gestartet werden.</translation>
    </message>
</context>
<context>
    <name>PlotWords</name>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>%1: nothing to show.</source>
        <translation>%1: nichts zu zeigen.</translation>
    </message>
    <message>
        <source>%1: flat at %2.</source>
        <translation>%1: flach bei %2.</translation>
    </message>
    <message>
        <source>%1: %2 at %3, %4 at %5, highest %6 at %7, lowest %8 at %9.</source>
        <translation>%1: %2 bei %3, %4 bei %5, höchstens %6 bei %7, mindestens %8 bei %9.</translation>
    </message>
</context>
<context>
    <name>PortAccessNote</name>
    <message>
        <source>Permission denied on %1: click &quot;Install/Update USB Driver&quot; below.</source>
        <translation>Zugriff auf %1 verweigert: unten auf „USB-Treiber installieren/aktualisieren“ klicken.</translation>
    </message>
    <message>
        <source>Permission denied on %1: click &quot;Install/Update USB Driver&quot; below, or join the group %2.</source>
        <translation>Zugriff auf %1 verweigert: unten auf „USB-Treiber installieren/aktualisieren“ klicken oder der Gruppe %2 beitreten.</translation>
    </message>
    <message>
        <source>%1 is locked by a program that has ended: remove %2 (as root) to reach the preamp from here.</source>
        <translation>%1 ist von einem beendeten Programm gesperrt: %2 (als root) löschen, um den Vorverstärker von hier zu erreichen.</translation>
    </message>
    <message>
        <source>%1 is in use by another program (%2, process %3): close it to reach the preamp from here.</source>
        <translation>%1 wird von einem anderen Programm benutzt (%2, Prozess %3): es schließen, um den Vorverstärker von hier zu erreichen.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close it to reach the preamp from here.</source>
        <translation>%1 wird von einem anderen Programm benutzt: es schließen, um den Vorverstärker von hier zu erreichen.</translation>
    </message>
</context>
<context>
    <name>ProfileCompare</name>
    <message>
        <source>Bridge</source>
        <translation>Steg</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Bridge+Face</source>
        <translation>Steg+Decke</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Mikro</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <source>Midrange</source>
        <translation>Mitten</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Höhen</translation>
    </message>
    <message>
        <source>Output EQ</source>
        <translation>Ausgangs-EQ</translation>
    </message>
    <message>
        <source>Input Xover</source>
        <translation>Eingangsweiche</translation>
    </message>
    <message>
        <source>Bass to Midrange Xover</source>
        <translation>Weiche Bass/Mitten</translation>
    </message>
    <message>
        <source>Midrange to Treble Xover</source>
        <translation>Weiche Mitten/Höhen</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Volume Centre</source>
        <translation>Lautstärke Mitte</translation>
    </message>
    <message>
        <source>Xover %1</source>
        <translation>Weiche %1</translation>
    </message>
    <message>
        <source>Filter %1</source>
        <translation>Filter %1</translation>
    </message>
    <message>
        <source>Anti-Clockwise</source>
        <translation>Linksanschlag</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Rechtsanschlag</translation>
    </message>
    <message>
        <source>Knob Step %1</source>
        <translation>Reglerstufe %1</translation>
    </message>
    <message>
        <source>two-way</source>
        <translation>Zweiwege</translation>
    </message>
    <message>
        <source>three-way</source>
        <translation>Dreiwege</translation>
    </message>
    <message>
        <source>unknown model</source>
        <translation>unbekanntes Modell</translation>
    </message>
</context>
<context>
    <name>ProfileJsonReader</name>
    <message>
        <source>an object {...} is needed</source>
        <translation>ein Objekt {...} wird erwartet</translation>
    </message>
    <message>
        <source>no such field</source>
        <translation>dieses Feld gibt es nicht</translation>
    </message>
    <message>
        <source>a list [...] is needed</source>
        <translation>eine Liste [...] wird erwartet</translation>
    </message>
    <message>
        <source>a list of %1 entries is needed, not %2</source>
        <translation>eine Liste mit %1 Einträgen wird erwartet, nicht mit %2</translation>
    </message>
    <message>
        <source>a text of %1 hex digits is needed</source>
        <translation>ein Text aus %1 Hexadezimalziffern wird erwartet</translation>
    </message>
    <message>
        <source>missing (the list is too short)</source>
        <translation>fehlt (die Liste ist zu kurz)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>a number is needed</source>
        <translation>eine Zahl wird erwartet</translation>
    </message>
    <message>
        <source>a whole number from 0 to %1 is needed</source>
        <translation>eine ganze Zahl von 0 bis %1 wird erwartet</translation>
    </message>
    <message>
        <source>a text of at most %1 characters, each of code 0 to 255, is needed</source>
        <translation>ein Text aus höchstens %1 Zeichen, jedes mit einem Code von 0 bis 255, wird erwartet</translation>
    </message>
    <message>
        <source>one of &quot;Low Pass&quot;, &quot;High Pass&quot;, &quot;Band Pass&quot;, &quot;Notch&quot;, &quot;Parametric EQ&quot;, &quot;Low Shelf&quot;, &quot;High Shelf&quot; or &quot;Not Used&quot; is needed</source>
        <extracomment>The quoted names are the file&apos;s own words: they stay in English.</extracomment>
        <translation>einer der Namen &quot;Low Pass&quot;, &quot;High Pass&quot;, &quot;Band Pass&quot;, &quot;Notch&quot;, &quot;Parametric EQ&quot;, &quot;Low Shelf&quot;, &quot;High Shelf&quot; oder &quot;Not Used&quot; wird erwartet</translation>
    </message>
    <message>
        <source>does not match type %1 (%2)</source>
        <translation>passt nicht zu Typ %1 (%2)</translation>
    </message>
    <message>
        <source>does not match type %1</source>
        <translation>passt nicht zu Typ %1</translation>
    </message>
    <message>
        <source>%1 is no filter type: 0 (Low Pass) to 7 (Not Used), or with &quot;typeName&quot;: &quot;%2&quot; a code the preamp does not know</source>
        <extracomment>&quot;typeName&quot;, &quot;unknown&quot; and the names of the types are the file&apos;s own words: they stay in English.</extracomment>
        <translation>%1 ist kein Filtertyp: 0 (Low Pass) bis 7 (Not Used), oder mit &quot;typeName&quot;: &quot;%2&quot; ein Code, den der Vorverstärker nicht kennt</translation>
    </message>
    <message>
        <source>a text is needed</source>
        <translation>ein Text wird erwartet</translation>
    </message>
    <message>
        <source>without &quot;bytes&quot;, the state must be &quot;user&quot;, &quot;factory&quot; or &quot;unsigned&quot;</source>
        <extracomment>&quot;bytes&quot;, &quot;user&quot;, &quot;factory&quot; and &quot;unsigned&quot; are the file&apos;s own words: they stay in English.</extracomment>
        <translation>ohne &quot;bytes&quot; muss der Zustand &quot;user&quot;, &quot;factory&quot; oder &quot;unsigned&quot; sein</translation>
    </message>
    <message>
        <source>given twice; each field must be given once</source>
        <translation>doppelt angegeben; jedes Feld darf nur einmal vorkommen</translation>
    </message>
    <message>
        <source>not JSON: %1 at character %2</source>
        <extracomment>%1 is the JSON reader&apos;s own reason, %2 a position in the file.</extracomment>
        <translation>kein JSON: %1 bei Zeichen %2</translation>
    </message>
    <message>
        <source>a profile must be a JSON object {...}</source>
        <translation>ein Profil muss ein JSON-Objekt {...} sein</translation>
    </message>
</context>
<context>
    <name>ProfileLibrary</name>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is a folder; nothing was written.</source>
        <translation>%1 ist ein Ordner; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>%1 is not a regular file; nothing was written.</source>
        <translation>%1 ist keine reguläre Datei; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>%1 is a link; the library does not write through links.</source>
        <translation>%1 ist eine Verknüpfung; die Bibliothek schreibt nicht durch Verknüpfungen.</translation>
    </message>
    <message>
        <source>The library already has a file %1.</source>
        <translation>Die Bibliothek hat schon eine Datei %1.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Not a profile file: longer than a profile.</source>
        <translation>Keine Profildatei: länger als ein Profil.</translation>
    </message>
    <message>
        <source>Not a profile file: no preamp model %1.</source>
        <translation>Keine Profildatei: kein Vorverstärkermodell %1.</translation>
    </message>
    <message>
        <source>Damaged: the file is cut off (%1 of %2 bytes).</source>
        <translation>Beschädigt: die Datei ist abgeschnitten (%1 von %2 Bytes).</translation>
    </message>
    <message>
        <source>Damaged: it holds a value that is not a number.</source>
        <translation>Beschädigt: sie enthält einen Wert, der keine Zahl ist.</translation>
    </message>
    <message>
        <source>Damaged: its values no longer match its signature.</source>
        <translation>Beschädigt: ihre Werte passen nicht mehr zu ihrer Signatur.</translation>
    </message>
    <message>
        <source>Its notes file is damaged: %1</source>
        <translation>Seine Notizdatei ist beschädigt: %1</translation>
    </message>
    <message>
        <source>The library folder %1 cannot be read: %2.</source>
        <translation>Der Bibliotheksordner %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Its file name is not UTF-8 text: rename the file to use it.</source>
        <translation>Sein Dateiname ist kein UTF-8-Text: die Datei umbenennen, um sie zu benutzen.</translation>
    </message>
    <message>
        <source>The library has no profile named &quot;%1&quot;.</source>
        <translation>Die Bibliothek hat kein Profil namens „%1“.</translation>
    </message>
    <message>
        <source>A profile needs a name.</source>
        <translation>Ein Profil braucht einen Namen.</translation>
    </message>
    <message>
        <source>The library already has a profile named &quot;%1&quot;.</source>
        <translation>Die Bibliothek hat schon ein Profil namens „%1“.</translation>
    </message>
    <message>
        <source>The library folder %1 cannot be created.</source>
        <translation>Der Bibliotheksordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The profile holds a value that is not a number; it is not stored.</source>
        <translation>Das Profil enthält einen Wert, der keine Zahl ist; es wird nicht abgelegt.</translation>
    </message>
    <message>
        <source>%1 is not imported. %2</source>
        <translation>%1 wird nicht importiert. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed: %2.</source>
        <translation>„%1“ kann nicht umbenannt werden: %2.</translation>
    </message>
    <message>
        <source>the trash folder %1 cannot be made</source>
        <translation>der Papierkorbordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the trash is on another disk</source>
        <translation>der Papierkorb liegt auf einem anderen Datenträger</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the trash has no free name for %1</source>
        <translation>der Papierkorb hat keinen freien Namen für %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be deleted.</source>
        <translation>„%1“ kann nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>ProfileOps</name>
    <message>
        <source>Sorry. Cannot load that.</source>
        <translation>Das lässt sich leider nicht laden.</translation>
    </message>
    <message>
        <source>File does not hold valid info.</source>
        <translation>Die Datei enthält keine gültigen Daten.</translation>
    </message>
    <message>
        <source>File is not marked for Factory profile</source>
        <translation>Die Datei ist nicht als Werksprofil gekennzeichnet</translation>
    </message>
</context>
<context>
    <name>PutBack</name>
    <message>
        <source>No preamp is connected.</source>
        <translation>Kein Vorverstärker verbunden.</translation>
    </message>
    <message>
        <source>The snapshot was not taken as a profile.</source>
        <translation>Der Schnappschuss wurde nicht als Profil übernommen.</translation>
    </message>
    <message>
        <source>Not stored in the preamp</source>
        <translation>Nicht im Vorverstärker gespeichert</translation>
    </message>
    <message>
        <source>Stored in the preamp</source>
        <translation>Im Vorverstärker gespeichert</translation>
    </message>
    <message>
        <source>The preamp holds otherwise: %1</source>
        <translation>Der Vorverstärker hält anderes: %1</translation>
    </message>
    <message>
        <source>The preamp went away before it confirmed the store</source>
        <translation>Der Vorverstärker verschwand, bevor er das Speichern bestätigte</translation>
    </message>
</context>
<context>
    <name>SetLists</name>
    <message>
        <source>The set list %1 has no song %2; it has %3.</source>
        <translation>Die Setliste %1 hat keinen Song %2; sie hat %3.</translation>
    </message>
    <message>
        <source>The set lists&apos; folder %1 cannot be read.</source>
        <translation>Der Ordner der Setlisten %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>There is no set list %1.</source>
        <translation>Es gibt keine Setliste %1.</translation>
    </message>
    <message>
        <source>The set list %1 cannot be read: %2.</source>
        <translation>Die Setliste %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The set list %1 is damaged: it is too big.</source>
        <translation>Die Setliste %1 ist beschädigt: sie ist zu groß.</translation>
    </message>
    <message>
        <source>The set list %1 is damaged: %2</source>
        <translation>Die Setliste %1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>it is not a set list file.</source>
        <translation>es ist keine Setlisten-Datei.</translation>
    </message>
    <message>
        <source>it was written by another version of the program.</source>
        <translation>sie wurde von einer anderen Version des Programms geschrieben.</translation>
    </message>
    <message>
        <source>its name or its songs are missing.</source>
        <translation>ihr Name oder ihre Songs fehlen.</translation>
    </message>
    <message>
        <source>song %1 is not a library entry&apos;s name.</source>
        <translation>Song %1 ist nicht der Name eines Bibliothekseintrags.</translation>
    </message>
    <message>
        <source>A set list needs a name.</source>
        <translation>Eine Setliste braucht einen Namen.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>There is a set list %1 already.</source>
        <translation>Es gibt schon eine Setliste %1.</translation>
    </message>
    <message>
        <source>The set list %1 cannot be removed.</source>
        <translation>Die Setliste %1 kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>A song can go at places 1 to %1 of the set list %2.</source>
        <translation>Ein Song kann an die Plätze 1 bis %1 der Setliste %2.</translation>
    </message>
    <message>
        <source>not in the library</source>
        <translation>nicht in der Bibliothek</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
</context>
<context>
    <name>SliderAccess</name>
    <message>
        <source>, beyond the slider</source>
        <translation>, jenseits des Schiebereglers</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Mixed Peak: %1</source>
        <translation>Spitze Mix: %1</translation>
    </message>
    <message>
        <source>Output Peak: %1</source>
        <translation>Spitze Ausgang: %1</translation>
    </message>
    <message>
        <source>Audio Processing Peak Usage: %1</source>
        <translation>Spitzenlast Audioverarbeitung: %1</translation>
    </message>
    <message>
        <source>Audio Memory Block Peak: %1</source>
        <translation>Spitze Audiospeicherblöcke: %1</translation>
    </message>
    <message>
        <source>Battery: %1</source>
        <translation>Batterie: %1</translation>
    </message>
</context>
<context>
    <name>StoreGuard</name>
    <message>
        <source>factory</source>
        <translation>Werks</translation>
    </message>
    <message>
        <source>user</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Not stored: what the preamp holds in its %1 profile is not known, because its profiles have not been read back whole since it was connected.</source>
        <translation>Nicht gespeichert: was der Vorverstärker in seinem %1profil hält, ist unbekannt, weil seine Profile seit dem Verbinden nicht vollständig zurückgelesen wurden.</translation>
    </message>
    <message>
        <source>Not stored: what the preamp holds in its %1 profile cannot be kept, because it holds a value that is not a number.</source>
        <translation>Nicht gespeichert: was der Vorverstärker in seinem %1profil hält, kann nicht aufbewahrt werden, weil es einen Wert enthält, der keine Zahl ist.</translation>
    </message>
    <message>
        <source>Not stored: what the preamp held could not be kept first. %1</source>
        <translation>Nicht gespeichert: was der Vorverstärker hatte, konnte nicht zuerst aufbewahrt werden. %1</translation>
    </message>
    <message>
        <source>Not stored: what the preamp holds in its %1 profile could not be read back first: %2.</source>
        <translation>Nicht gespeichert: was der Vorverstärker in seinem %1profil hält, konnte nicht zuerst zurückgelesen werden: %2.</translation>
    </message>
    <message>
        <source>its answers were cut short or out of range</source>
        <translation>seine Antworten brachen ab oder lagen außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>The preamp&apos;s stored factory profile is as it was.</source>
        <translation>Das gespeicherte Werksprofil des Vorverstärkers ist wie zuvor.</translation>
    </message>
    <message>
        <source>The preamp plays the settings sent, but its stored user profile is as it was.</source>
        <translation>Der Vorverstärker spielt die gesendeten Einstellungen, aber sein gespeichertes Benutzerprofil ist wie zuvor.</translation>
    </message>
</context>
<context>
    <name>StoreHistory</name>
    <message>
        <source>%1 is a link; the history does not write through links.</source>
        <translation>%1 ist eine Verknüpfung; der Verlauf schreibt nicht durch Verknüpfungen.</translation>
    </message>
    <message>
        <source>%1 is in the way of the history.</source>
        <translation>%1 steht dem Verlauf im Weg.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The history folder %1 cannot be read: %2.</source>
        <translation>Der Verlaufsordner %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The history folder %1 cannot be made.</source>
        <translation>Der Verlaufsordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The history has no free file name.</source>
        <translation>Der Verlauf hat keinen freien Dateinamen.</translation>
    </message>
    <message>
        <source>What the preamp held in its %1 profile before %2 (%3).</source>
        <translation>Was der Vorverstärker in seinem %1profil vor %2 hatte (%3).</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>Werks</translation>
    </message>
    <message>
        <source>user</source>
        <translation>Benutzer</translation>
    </message>
</context>
<context>
    <name>hpm::ApplyCheck</name>
    <message>
        <source>%1: applied %2, the preamp holds %3</source>
        <translation>%1: übernommen %2, der Vorverstärker hält %3</translation>
    </message>
    <message>
        <source>the preamp refused to save (it answered “%1”)</source>
        <translation>der Vorverstärker verweigerte das Speichern (er antwortete „%1“)</translation>
    </message>
    <message>
        <source>the preamp did not answer the save</source>
        <translation>der Vorverstärker beantwortete das Speichern nicht</translation>
    </message>
    <message>
        <source>Not confirmed by the preamp (no answer for %1)</source>
        <translation>Vom Vorverstärker nicht bestätigt (keine Antwort auf %1)</translation>
    </message>
    <message>
        <source>Not confirmed by the preamp (%1)</source>
        <translation>Vom Vorverstärker nicht bestätigt (%1)</translation>
    </message>
    <message>
        <source>Differs in the preamp: </source>
        <translation>Im Vorverstärker anders: </translation>
    </message>
    <message>
        <source>Stored in the preamp</source>
        <translation>Im Vorverstärker gespeichert</translation>
    </message>
    <message>
        <source>Not stored in the preamp</source>
        <translation>Nicht im Vorverstärker gespeichert</translation>
    </message>
    <message>
        <source>%1: applied %2, preamp %3</source>
        <translation>%1: übernommen %2, Vorverstärker %3</translation>
    </message>
</context>
<context>
    <name>hpm::BatteryGauge</name>
    <message>
        <source>not reported</source>
        <translation>nicht gemeldet</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>%1, low</source>
        <translation>%1, schwach</translation>
    </message>
</context>
<context>
    <name>hpm::CurveEditor</name>
    <message>
        <source>Filter type</source>
        <translation>Filtertyp</translation>
    </message>
    <message>
        <source>Filter Type</source>
        <translation>Filtertyp</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Q Factor</source>
        <translation>Güte (Q)</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Anti-Clockwise %1</source>
        <translation>Linksanschlag %1</translation>
    </message>
    <message>
        <source>Clockwise %1</source>
        <translation>Rechtsanschlag %1</translation>
    </message>
    <message>
        <source>EQ Curve Controls</source>
        <translation>EQ-Kurve</translation>
    </message>
    <message>
        <source>Anti-Clockwise Parameters</source>
        <translation>Werte am Linksanschlag</translation>
    </message>
    <message>
        <source>Clockwise Parameters</source>
        <translation>Werte am Rechtsanschlag</translation>
    </message>
    <message>
        <source>Anti-clockwise</source>
        <translation>Linksanschlag</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Rechtsanschlag</translation>
    </message>
</context>
<context>
    <name>hpm::DbScale</name>
    <message>
        <source>Level scale</source>
        <translation>Pegelskala</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
</context>
<context>
    <name>hpm::DecibelSlider</name>
    <message>
        <source>%1 is held, beyond this slider&apos;s range of %2 to %3: the slider stands at its nearest end. Moving the slider replaces the value.</source>
        <translation>%1 ist eingestellt, außerhalb des Bereichs %2 bis %3 dieses Schiebereglers: der Regler steht am nächsten Ende. Ein Verschieben ersetzt den Wert.</translation>
    </message>
    <message>
        <source>%1 is held, between this slider&apos;s steps of %2: the slider stands at the nearest step. Moving the slider replaces the value.</source>
        <translation>%1 ist eingestellt, zwischen den Stufen von %2 dieses Schiebereglers: der Regler steht auf der nächsten Stufe. Ein Verschieben ersetzt den Wert.</translation>
    </message>
    <message>
        <source>%1, lowest</source>
        <translation>%1, tiefster</translation>
    </message>
    <message>
        <source>%1, highest</source>
        <translation>%1, höchster</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiv</translation>
    </message>
</context>
<context>
    <name>hpm::DriverInstallFlow</name>
    <message>
        <source>USB Serial driver, ignore warnings please.</source>
        <translation>Serieller USB-Treiber, Warnungen bitte ignorieren.</translation>
    </message>
    <message>
        <source>Brief install will commence when you hit OK</source>
        <translation>Eine kurze Installation beginnt, sobald Sie OK drücken</translation>
    </message>
    <message>
        <source>USB Serial driver information install appears to have failed.</source>
        <translation>Die Installation des seriellen USB-Treibers ist anscheinend fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Ignore this if preamp connects successfully</source>
        <translation>Ignorieren, wenn der Vorverstärker sich verbindet</translation>
    </message>
</context>
<context>
    <name>hpm::EditHistory</name>
    <message>
        <source>Filter Type</source>
        <translation>Filtertyp</translation>
    </message>
</context>
<context>
    <name>hpm::EditorDialog</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>Ben&amp;utzer</translation>
    </message>
    <message>
        <source>&amp;Factory</source>
        <translation>&amp;Werk</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last change on the Edit tab (Ctrl+Z)</source>
        <translation>Die letzte Änderung im Reiter Bearbeiten zurücknehmen (Strg+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z or Ctrl+Y)</source>
        <translation>Wiederholen (Strg+Umschalt+Z oder Strg+Y)</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;holen</translation>
    </message>
    <message>
        <source>Changed since Apply</source>
        <translation>Geändert seit Übernehmen</translation>
    </message>
    <message>
        <source>Checking with the preamp…</source>
        <translation>Abgleich mit dem Vorverstärker …</translation>
    </message>
    <message>
        <source>%1 as a bandwidth</source>
        <translation>%1 als Bandbreite</translation>
    </message>
    <message>
        <source>Level %1 Minimum</source>
        <translation>Pegel %1 Minimum</translation>
    </message>
    <message>
        <source>Level %1 Maximum</source>
        <translation>Pegel %1 Maximum</translation>
    </message>
    <message>
        <source>Filter Type</source>
        <translation>Filtertyp</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Q Factor</source>
        <translation>Güte (Q)</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Filter %1 at knob position %2: %3</source>
        <translation>Filter %1 bei Reglerstellung %2: %3</translation>
    </message>
    <message>
        <source>Crossover %1 Frequency</source>
        <translation>Weiche %1 Frequenz</translation>
    </message>
    <message>
        <source>Crossover %1 Q</source>
        <translation>Weiche %1 Güte (Q)</translation>
    </message>
    <message>
        <source>Virtual Centre</source>
        <translation>Virtuelle Mitte</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>BW…</source>
        <extracomment>short for bandwidth, on a small button beside a Q box</extracomment>
        <translation>BB…</translation>
    </message>
    <message>
        <source>Enter this Q as a bandwidth in octaves</source>
        <translation>Diese Güte als Bandbreite in Oktaven eingeben</translation>
    </message>
</context>
<context>
    <name>hpm::InfoFrame</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Mixed Peak: -(infinity)dB</source>
        <translation>Spitze Mix: -(unendlich)dB</translation>
    </message>
    <message>
        <source>Output Peak: -(infinity)dB</source>
        <translation>Spitze Ausgang: -(unendlich)dB</translation>
    </message>
    <message>
        <source>Batttery: nV</source>
        <translation>Batterie: nV</translation>
    </message>
    <message>
        <source>Audio Processing Peak Usage: x%</source>
        <translation>Spitzenlast Audioverarbeitung: x%</translation>
    </message>
    <message>
        <source>Audio Memory Block Peak: n</source>
        <translation>Spitze Audiospeicherblöcke: n</translation>
    </message>
</context>
<context>
    <name>hpm::LevelMeter</name>
    <message>
        <source>no signal</source>
        <translation>kein Signal</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
</context>
<context>
    <name>hpm::LevelStrip</name>
    <message>
        <source>Live status</source>
        <translation>Live-Status</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>Mixed peak level</source>
        <translation>Spitzenpegel Mix</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Output peak level</source>
        <translation>Spitzenpegel Ausgang</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Battery voltage</source>
        <translation>Batteriespannung</translation>
    </message>
    <message>
        <source>%1; %2; %3</source>
        <translation>%1; %2; %3</translation>
    </message>
</context>
<context>
    <name>hpm::LibraryWindow</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Guitar:</source>
        <translation>&amp;Gitarre:</translation>
    </message>
    <message>
        <source>N&amp;otes:</source>
        <translation>N&amp;otizen:</translation>
    </message>
    <message>
        <source>Profile Library</source>
        <translation>Profilbibliothek</translation>
    </message>
    <message>
        <source>Preamp profiles (*.pmprf)</source>
        <translation>Vorverstärkerprofile (*.pmprf)</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Profil exportieren</translation>
    </message>
    <message>
        <source>Import Profiles</source>
        <translation>Profile importieren</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Search the library</source>
        <translation>Die Bibliothek durchsuchen</translation>
    </message>
    <message>
        <source>Library profiles</source>
        <translation>Bibliotheksprofile</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Gitarre</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>&amp;Add Preamp Profile…</source>
        <translation>Vorverstärkerprofil &amp;hinzufügen…</translation>
    </message>
    <message>
        <source>Add &amp;Factory Profile…</source>
        <translation>&amp;Werksprofil hinzufügen…</translation>
    </message>
    <message>
        <source>&amp;Import Files…</source>
        <translation>Dateien &amp;importieren…</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>E&amp;xportieren…</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>&amp;Umbenennen…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Response curves</source>
        <translation>Frequenzgänge</translation>
    </message>
    <message>
        <source>&amp;Mix</source>
        <translation>&amp;Mix</translation>
    </message>
    <message>
        <source>Mix response</source>
        <translation>Frequenzgang Mix</translation>
    </message>
    <message>
        <source>T&amp;one</source>
        <translation>&amp;Klang</translation>
    </message>
    <message>
        <source>Tone response</source>
        <translation>Frequenzgang Klang</translation>
    </message>
    <message>
        <source>EQ C&amp;urve</source>
        <translation>EQ-K&amp;urve</translation>
    </message>
    <message>
        <source>EQ curve response</source>
        <translation>Frequenzgang EQ-Kurve</translation>
    </message>
    <message>
        <source>&amp;Values:</source>
        <translation>&amp;Werte:</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Compare &amp;with:</source>
        <translation>&amp;Vergleichen mit:</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>Ver&amp;gleichen</translation>
    </message>
    <message>
        <source>&amp;Try on the Preamp</source>
        <translation>Am Vorverstärker &amp;ausprobieren</translation>
    </message>
    <message>
        <source>Store history</source>
        <translation>Speicherverlauf</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Replaced by</source>
        <translation>Ersetzt durch</translation>
    </message>
    <message>
        <source>&amp;Put Back</source>
        <translation>&amp;Zurücklegen</translation>
    </message>
    <message>
        <source>Store this snapshot in the preamp again; what the preamp holds now is kept in the history first</source>
        <translation>Diesen Schnappschuss wieder im Vorverstärker speichern; was er jetzt hält, wird zuerst im Verlauf aufbewahrt</translation>
    </message>
    <message>
        <source>Name as &amp;Entry…</source>
        <translation>Als &amp;Eintrag benennen…</translation>
    </message>
    <message>
        <source>Keep this snapshot as a library profile of its own</source>
        <translation>Diesen Schnappschuss als eigenes Bibliotheksprofil behalten</translation>
    </message>
    <message>
        <source>Library or history</source>
        <translation>Bibliothek oder Verlauf</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Bibliothek</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>V&amp;erlauf</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>Be&amp;halten</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Zu&amp;rück</translation>
    </message>
    <message>
        <source>A/B (F&amp;5)</source>
        <translation>A/B (F&amp;5)</translation>
    </message>
    <message>
        <source>Store the tried profile as the preamp&apos;s user profile</source>
        <translation>Das ausprobierte Profil als Benutzerprofil des Vorverstärkers speichern</translation>
    </message>
    <message>
        <source>Play the stored user profile again and end trying</source>
        <translation>Das gespeicherte Benutzerprofil wieder spielen und das Ausprobieren beenden</translation>
    </message>
    <message>
        <source>Switch between the tried and the stored profile (F5)</source>
        <translation>Zwischen ausprobiertem und gespeichertem Profil wechseln (F5)</translation>
    </message>
    <message>
        <source>Library message</source>
        <translation>Meldung der Bibliothek</translation>
    </message>
    <message>
        <source>The preamp went away while &quot;%1&quot; was being stored: until it is switched off it may play part of it, and it has kept either its previous user profile or all of &quot;%1&quot;.</source>
        <translation>Der Vorverstärker verschwand, während „%1“ gespeichert wurde: bis er ausgeschaltet wird, spielt er vielleicht einen Teil davon, und er hat entweder sein bisheriges Benutzerprofil oder ganz „%1“ behalten.</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>unlesbar</translation>
    </message>
    <message>
        <source>not a profile</source>
        <translation>kein Profil</translation>
    </message>
    <message>
        <source>%1 (file %2)</source>
        <translation>%1 (Datei %2)</translation>
    </message>
    <message>
        <source>%1 (other model)</source>
        <translation>%1 (anderes Modell)</translation>
    </message>
    <message>
        <source>The library is empty. Add the preamp&apos;s profile or import profile files.</source>
        <translation>Die Bibliothek ist leer. Das Profil des Vorverstärkers hinzufügen oder Profildateien importieren.</translation>
    </message>
    <message>
        <source>No profile selected.</source>
        <translation>Kein Profil ausgewählt.</translation>
    </message>
    <message>
        <source>A profile for the %1 model; this preamp is %2.</source>
        <translation>Ein Profil für das %1-Modell; dieser Vorverstärker ist %2.</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Notizen: %1</translation>
    </message>
    <message>
        <source>Bridge, clockwise</source>
        <translation>Steg, Rechtsanschlag</translation>
    </message>
    <message>
        <source>Face, clockwise</source>
        <translation>Decke, Rechtsanschlag</translation>
    </message>
    <message>
        <source>All at max</source>
        <translation>Alles auf Maximum</translation>
    </message>
    <message>
        <source>All at min</source>
        <translation>Alles auf Minimum</translation>
    </message>
    <message>
        <source>Anti-clockwise</source>
        <translation>Linksanschlag</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Rechtsanschlag</translation>
    </message>
    <message>
        <source>The preamp&apos;s user profile</source>
        <translation>Das Benutzerprofil des Vorverstärkers</translation>
    </message>
    <message>
        <source>The preamp&apos;s factory profile</source>
        <translation>Das Werksprofil des Vorverstärkers</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Werk</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>No store has replaced anything yet. Before every store, what the preamp held is kept here.</source>
        <translation>Noch hat kein Speichern etwas ersetzt. Vor jedem Speichern wird hier aufbewahrt, was der Vorverstärker hatte.</translation>
    </message>
    <message>
        <source>No snapshot selected.</source>
        <translation>Kein Schnappschuss ausgewählt.</translation>
    </message>
    <message>
        <source>What the %1 profile held before %2, %3</source>
        <translation>Was das %1profil vor %2 hatte, %3</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>Werks</translation>
    </message>
    <message>
        <source>user</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Zurücklegen</translation>
    </message>
    <message>
        <source>Store the %1 profile as it was before %2 (%3)? What the preamp holds now is kept in the history first.</source>
        <translation>Das %1profil so speichern, wie es vor %2 war (%3)? Was der Vorverstärker jetzt hält, wird zuerst im Verlauf aufbewahrt.</translation>
    </message>
    <message>
        <source>Putting back the %1 profile of %2…</source>
        <translation>Das %1profil von %2 wird zurückgelegt…</translation>
    </message>
    <message>
        <source>Name the Snapshot</source>
        <translation>Schnappschuss benennen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; added to the library.</source>
        <translation>„%1“ zur Bibliothek hinzugefügt.</translation>
    </message>
    <message>
        <source>Switch the preamp to its user profile first</source>
        <translation>Den Vorverstärker zuerst auf sein Benutzerprofil schalten</translation>
    </message>
    <message>
        <source>Add the Factory Profile</source>
        <translation>Werksprofil hinzufügen</translation>
    </message>
    <message>
        <source>Add the Preamp&apos;s Profile</source>
        <translation>Profil des Vorverstärkers hinzufügen</translation>
    </message>
    <message>
        <source>Imported: %1.</source>
        <translation>Importiert: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exported to %2.</source>
        <translation>„%1“ nach %2 exportiert.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; changed.</source>
        <translation>„%1“ geändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>„%1“ heißt jetzt „%2“.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from the library?</source>
        <translation>„%1“ aus der Bibliothek löschen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; moved to the trash (%2).</source>
        <translation>„%1“ in den Papierkorb gelegt (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; deleted: the trash could not take it (%2).</source>
        <translation>„%1“ gelöscht: der Papierkorb konnte es nicht aufnehmen (%2).</translation>
    </message>
    <message>
        <source>the snapshot of %1</source>
        <translation>der Schnappschuss von %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and %2 sound the same.</source>
        <translation>„%1“ und %2 klingen gleich.</translation>
    </message>
    <message>
        <source>Model %1 → %2</source>
        <translation>Modell %1 → %2</translation>
    </message>
    <message>
        <source>Solid: &quot;%1&quot;; dashed: %2.</source>
        <translation>Durchgezogen: „%1“; gestrichelt: %2.</translation>
    </message>
    <message>
        <source>Other Model</source>
        <translation>Anderes Modell</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a profile for the %2 model; this preamp is %3. Its bridge+face and microphone settings are left as the preamp has them. %4 it anyway?</source>
        <translation>„%1“ ist ein Profil für das %2-Modell; dieser Vorverstärker ist %3. Seine Einstellungen für Steg+Decke und Mikrofon bleiben, wie der Vorverstärker sie hat. Trotzdem %4?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the library.</source>
        <translation>„%1“ ist nicht mehr in der Bibliothek.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; changed in the library; it is shown as it is now.</source>
        <translation>„%1“ hat sich in der Bibliothek geändert; es wird gezeigt, wie es jetzt ist.</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Ausprobieren</translation>
    </message>
    <message>
        <source>Trying &quot;%1&quot; (A). The stored profile is unchanged.</source>
        <translation>„%1“ wird ausprobiert (A). Das gespeicherte Profil ist unverändert.</translation>
    </message>
    <message>
        <source>Playing the stored profile (B) while trying &quot;%1&quot;.</source>
        <translation>Das gespeicherte Profil (B) spielt, während „%1“ ausprobiert wird.</translation>
    </message>
    <message>
        <source>The preamp cannot try a profile now.</source>
        <translation>Der Vorverstärker kann jetzt kein Profil ausprobieren.</translation>
    </message>
    <message>
        <source>Trying &quot;%1&quot; ended so that the editor shows what the preamp plays: the stored user profile.</source>
        <translation>Das Ausprobieren von „%1“ wurde beendet, damit der Editor zeigt, was der Vorverstärker spielt: das gespeicherte Benutzerprofil.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not stored.</source>
        <translation>„%1“ wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Set list:</source>
        <translation>Setliste:</translation>
    </message>
    <message>
        <source>Set list</source>
        <translation>Setliste</translation>
    </message>
    <message>
        <source>On Sta&amp;ge…</source>
        <translation>Auf der &amp;Bühne…</translation>
    </message>
    <message>
        <source>Show the set list full screen and switch its songs with a pedal or the keyboard; nothing is stored</source>
        <translation>Die Setliste im Vollbild zeigen und ihre Songs mit einem Pedal oder der Tastatur umschalten; nichts wird gespeichert</translation>
    </message>
    <message>
        <source>No set list yet: harlowe-preamp setlist create makes one</source>
        <translation>Noch keine Setliste: harlowe-preamp setlist create legt eine an</translation>
    </message>
    <message numerus="yes">
        <source>%n field differs, &quot;%1&quot; → %2:</source>
        <translation>
            <numerusform>%n Feld weicht ab, „%1“ → %2:</numerusform>
            <numerusform>%n Felder weichen ab, „%1“ → %2:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields differ, &quot;%1&quot; → %2:</source>
        <translation>
            <numerusform>%n Feld weicht ab, „%1“ → %2:</numerusform>
            <numerusform>%n Felder weichen ab, „%1“ → %2:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change sent; nothing is stored until Keep.</source>
        <translation>
            <numerusform>%n Änderung gesendet; nichts wird gespeichert bis Behalten.</numerusform>
            <numerusform>%n Änderungen gesendet; nichts wird gespeichert bis Behalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes sent; nothing is stored until Keep.</source>
        <translation>
            <numerusform>%n Änderung gesendet; nichts wird gespeichert bis Behalten.</numerusform>
            <numerusform>%n Änderungen gesendet; nichts wird gespeichert bis Behalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change sent.</source>
        <translation>
            <numerusform>%n Änderung gesendet.</numerusform>
            <numerusform>%n Änderungen gesendet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes sent.</source>
        <translation>
            <numerusform>%n Änderung gesendet.</numerusform>
            <numerusform>%n Änderungen gesendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a store&apos;s day and time in the history: &quot;Today, 14:05&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n snapshot</source>
        <translation>
            <numerusform>%n Schnappschuss</numerusform>
            <numerusform>%n Schnappschüsse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n snapshots</source>
        <translation>
            <numerusform>%n Schnappschuss</numerusform>
            <numerusform>%n Schnappschüsse</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>hpm::MainWindow</name>
    <message>
        <source>Undo store</source>
        <translation>Speichern zurücknehmen</translation>
    </message>
    <message>
        <source>Put back what the preamp held before the last store (Ctrl+Alt+Z)</source>
        <translation>Zurücklegen, was der Vorverstärker vor dem letzten Speichern hatte (Strg+Alt+Z)</translation>
    </message>
    <message>
        <source>Puts back what the preamp held before the last store. Ctrl+Alt+Z</source>
        <translation>Legt zurück, was der Vorverstärker vor dem letzten Speichern hatte. Strg+Alt+Z</translation>
    </message>
    <message>
        <source>Not stored</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>The last store was interrupted: the preamp may hold what %1 sent to its %2 profile, or what it held before. What it held before is kept in the library&apos;s history (%3); Put Back there brings it back.</source>
        <translation>Das letzte Speichern wurde unterbrochen: der Vorverstärker hält vielleicht, was %1 an sein %2profil sandte, oder was er vorher hatte. Was er vorher hatte, ist im Verlauf der Bibliothek aufbewahrt (%3); Zurücklegen dort holt es zurück.</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>Werks</translation>
    </message>
    <message>
        <source>user</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>An unfinished store</source>
        <translation>Ein unvollendetes Speichern</translation>
    </message>
    <message>
        <source>Click here to adjust Midrange Curve parameters</source>
        <translation>Hier klicken, um die Mittenkurve einzustellen</translation>
    </message>
    <message>
        <source>Click here to adjust Bridge+Face/Microphone mix parameters.</source>
        <translation>Hier klicken, um den Mix Steg+Decke/Mikrofon einzustellen.</translation>
    </message>
    <message>
        <source>Connected: %1. Opens the menu: profiles, traffic, exit</source>
        <translation>Verbunden: %1. Öffnet das Menü: Profile, Verkehr, Beenden</translation>
    </message>
    <message>
        <source>Opens the menu: profiles, traffic, exit</source>
        <translation>Öffnet das Menü: Profile, Verkehr, Beenden</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programm:</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>Einstellungen:</translation>
    </message>
    <message>
        <source>Driver folder:</source>
        <translation>Treiberordner:</translation>
    </message>
    <message>
        <source>Licence and changes:</source>
        <translation>Lizenz und Änderungen:</translation>
    </message>
    <message>
        <source>Harlowe Digital Preamp Manager</source>
        <translation>Harlowe Digital Preamp Manager</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Version unbekannt</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Finds the Harlowe digital preamp on its USB serial port and edits its profiles.</source>
        <translation>Findet den digitalen Harlowe-Vorverstärker an seinem seriellen USB-Anschluss und bearbeitet seine Profile.</translation>
    </message>
    <message>
        <source>Copyright 2026 The Harlowe Digital Preamp Manager developers. Free software under the GNU General Public License, version 3 or (at your option) any later version; it comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>Copyright 2026 Die Entwickler des Harlowe Digital Preamp Manager. Freie Software unter der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version; sie kommt OHNE JEDE GEWÄHRLEISTUNG.</translation>
    </message>
    <message>
        <source>About Harlowe Digital Preamp Manager</source>
        <translation>Über Harlowe Digital Preamp Manager</translation>
    </message>
    <message>
        <source>Switch back to user profile please (Click&#xa0;Here)</source>
        <translation>Bitte zurück zum Benutzerprofil (hier&#xa0;klicken)</translation>
    </message>
    <message>
        <source>On Stage</source>
        <translation>Auf der Bühne</translation>
    </message>
    <message>
        <source>The library has no set list yet. Make one with &quot;harlowe-preamp setlist create NAME&quot;.</source>
        <translation>Die Bibliothek hat noch keine Setliste. Mit „harlowe-preamp setlist create NAME“ eine anlegen.</translation>
    </message>
    <message>
        <source>&amp;Set list:</source>
        <translation>&amp;Setliste:</translation>
    </message>
    <message>
        <source>The stage view closed and &quot;%1&quot; stopped so that the editor shows what the preamp plays: the stored user profile.</source>
        <translation>Die Bühnenansicht wurde geschlossen und „%1“ beendet, damit der Editor zeigt, was der Vorverstärker spielt: das gespeicherte Benutzerprofil.</translation>
    </message>
</context>
<context>
    <name>hpm::MidiChoiceDialog</name>
    <message>
        <source>MIDI Program Change</source>
        <translation>MIDI-Programmwechsel</translation>
    </message>
    <message>
        <source>A MIDI foot controller or another program can switch the songs: Program Change with the first song&apos;s number picks song 1, the next number song 2, and so on.</source>
        <translation>Ein MIDI-Fußcontroller oder ein anderes Programm kann die Songs umschalten: Ein Programmwechsel mit der Nummer des ersten Songs wählt Song 1, die nächste Nummer Song 2 und so weiter.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (not found now)</source>
        <translation>%1 (zurzeit nicht gefunden)</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>Alle Kanäle</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>The Program Change number, as sent (0 to 127), that picks the first song.</source>
        <translation>Die Programmwechsel-Nummer, wie gesendet (0 bis 127), die den ersten Song wählt.</translation>
    </message>
    <message>
        <source>MIDI &amp;input:</source>
        <translation>MIDI-&amp;Eingang:</translation>
    </message>
    <message>
        <source>&amp;Channel:</source>
        <translation>&amp;Kanal:</translation>
    </message>
    <message>
        <source>&amp;Program for song 1:</source>
        <translation>&amp;Programm für Song 1:</translation>
    </message>
</context>
<context>
    <name>hpm::MidiProgramInput</name>
    <message>
        <source>MIDI (the ALSA sequencer) is not available here: %1</source>
        <translation>MIDI (der ALSA-Sequencer) ist hier nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>MIDI input could not be set up: %1</source>
        <translation>Der MIDI-Eingang ließ sich nicht einrichten: %1</translation>
    </message>
    <message>
        <source>There is no MIDI source &quot;%1&quot;.</source>
        <translation>Es gibt keine MIDI-Quelle „%1“.</translation>
    </message>
    <message>
        <source>MIDI source &quot;%1&quot; cannot be heard: %2</source>
        <translation>MIDI-Quelle „%1“ ist nicht zu empfangen: %2</translation>
    </message>
    <message>
        <source>MIDI input is not built into the program on this system.</source>
        <translation>Der MIDI-Eingang ist auf diesem System nicht in das Programm eingebaut.</translation>
    </message>
</context>
<context>
    <name>hpm::MixEditor</name>
    <message>
        <source>%1 Level, %2</source>
        <translation>%1 Pegel, %2</translation>
    </message>
    <message>
        <source>Filter Type</source>
        <translation>Filtertyp</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Q Factor</source>
        <translation>Güte (Q)</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%1 %2, %3</translation>
    </message>
    <message>
        <source>%1 filter type</source>
        <translation>%1 Filtertyp</translation>
    </message>
    <message>
        <source>Bridge/Face Mix Controls</source>
        <translation>Mix Steg/Decke</translation>
    </message>
    <message>
        <source>Ctr-Clockwise (Favors Bridge)</source>
        <translation>Linksanschlag (mehr Steg)</translation>
    </message>
    <message>
        <source>Clockwise (Favors Face)</source>
        <translation>Rechtsanschlag (mehr Decke)</translation>
    </message>
    <message>
        <source>Bridge Parameters (Intention: Bridge louder)</source>
        <translation>Steg (Absicht: Steg lauter)</translation>
    </message>
    <message>
        <source>Face Parameters (Intention: Face quieter)</source>
        <translation>Decke (Absicht: Decke leiser)</translation>
    </message>
    <message>
        <source>Bridge Parameters (Intention: Bridge quieter)</source>
        <translation>Steg (Absicht: Steg leiser)</translation>
    </message>
    <message>
        <source>Face Parameters (Intention: Face louder)</source>
        <translation>Decke (Absicht: Decke lauter)</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Steg</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>the soundboard pickup (on the guitar&apos;s face, the top), not a human face</extracomment>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Bridge+Face/Microphone Mix Controls</source>
        <translation>Mix Steg+Decke/Mikrofon</translation>
    </message>
    <message>
        <source>Ctr-Clockwise (Favors Br/Fa)</source>
        <translation>Linksanschlag (mehr St/De)</translation>
    </message>
    <message>
        <source>Clockwise (Favors Mic)</source>
        <translation>Rechtsanschlag (mehr Mikro)</translation>
    </message>
    <message>
        <source>Bridge/Face Parameters (Intention: Bridge/Face louder)</source>
        <translation>Steg/Decke (Absicht: Steg/Decke lauter)</translation>
    </message>
    <message>
        <source>Mic Parameters (Intention: Mic quieter)</source>
        <translation>Mikro (Absicht: Mikro leiser)</translation>
    </message>
    <message>
        <source>Bridge/Face Parameters (Intention: Bridge/Face quieter)</source>
        <translation>Steg/Decke (Absicht: Steg/Decke leiser)</translation>
    </message>
    <message>
        <source>Mic Parameters (Intention: Mic louder)</source>
        <translation>Mikro (Absicht: Mikro lauter)</translation>
    </message>
    <message>
        <source>Bridge/Face</source>
        <translation>Steg/Decke</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Mikro</translation>
    </message>
</context>
<context>
    <name>hpm::PlateView</name>
    <message>
        <source>USB socket</source>
        <translation>USB-Buchse</translation>
    </message>
    <message>
        <source>Opens the menu: profiles, traffic, exit</source>
        <translation>Öffnet das Menü: Profile, Verkehr, Beenden</translation>
    </message>
    <message>
        <source>Bridge/Face mix</source>
        <translation>Mix Steg/Decke</translation>
    </message>
    <message>
        <source>Opens the Bridge/Face mix editor</source>
        <translation>Öffnet den Editor für den Mix Steg/Decke</translation>
    </message>
    <message>
        <source>Status light</source>
        <translation>Statusleuchte</translation>
    </message>
    <message>
        <source>Peak levels and battery</source>
        <translation>Spitzenpegel und Batterie</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Opens the Volume editor</source>
        <translation>Öffnet den Lautstärke-Editor</translation>
    </message>
    <message>
        <source>Midrange curve</source>
        <translation>Mittenkurve</translation>
    </message>
    <message>
        <source>Opens the Midrange curve editor</source>
        <translation>Öffnet den Editor für die Mittenkurve</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>Opens the Tone editor</source>
        <translation>Öffnet den Klang-Editor</translation>
    </message>
    <message>
        <source>Peak levels and battery: %1</source>
        <translation>Spitzenpegel und Batterie: %1</translation>
    </message>
    <message>
        <source>Bridge+Face/Microphone mix</source>
        <translation>Mix Steg+Decke/Mikrofon</translation>
    </message>
    <message>
        <source>Opens the %1 editor</source>
        <translation>Öffnet den Editor: %1</translation>
    </message>
    <message>
        <source>Click here for a popup menu</source>
        <translation>Hier klicken für ein Menü</translation>
    </message>
    <message>
        <source>Click here to adjust Bridge/Face Mix parameters</source>
        <translation>Hier klicken, um den Mix Steg/Decke einzustellen</translation>
    </message>
    <message>
        <source>Hover here to see Information</source>
        <translation>Hierhin zeigen für Informationen</translation>
    </message>
    <message>
        <source>Click here to adjust Volume Control parameters.</source>
        <translation>Hier klicken, um die Lautstärke einzustellen.</translation>
    </message>
    <message>
        <source>Click here to adjust &lt;THIS&gt; parameters</source>
        <translation>Hier klicken, um &lt;DIES&gt; einzustellen</translation>
    </message>
    <message>
        <source>Click here to adjust Tone Control parameters</source>
        <translation>Hier klicken, um den Klang einzustellen</translation>
    </message>
</context>
<context>
    <name>hpm::PreampConnection</name>
    <message>
        <source>the preamp is not connected</source>
        <translation>der Vorverstärker ist nicht verbunden</translation>
    </message>
    <message>
        <source>the preamp is being read back already</source>
        <translation>der Vorverstärker wird bereits zurückgelesen</translation>
    </message>
    <message>
        <source>its answers were cut short or out of range</source>
        <translation>seine Antworten brachen ab oder lagen außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>the preamp went away while it was read back</source>
        <translation>die Verbindung zum Vorverstärker brach beim Zurücklesen ab</translation>
    </message>
    <message>
        <source>the preamp did not finish answering within %1 s</source>
        <translation>der Vorverstärker hat nicht innerhalb von %1 s fertig geantwortet</translation>
    </message>
</context>
<context>
    <name>hpm::ProfileCommands</name>
    <message>
        <source>The profile could not be saved to
%1

%2</source>
        <translation>Das Profil konnte nicht gespeichert werden in
%1

%2</translation>
    </message>
    <message>
        <source>The profile could not be loaded from
%1

%2</source>
        <translation>Das Profil konnte nicht geladen werden aus
%1

%2</translation>
    </message>
    <message>
        <source>Preamp profiles|*.pmprf</source>
        <translation>Vorverstärkerprofile|*.pmprf</translation>
    </message>
</context>
<context>
    <name>hpm::ProfileTrial</name>
    <message>
        <source>&quot;%1&quot; is now the preamp&apos;s user profile.</source>
        <translation>„%1“ ist jetzt das Benutzerprofil des Vorverstärkers.</translation>
    </message>
    <message>
        <source>Back to the stored user profile; &quot;%1&quot; was not stored.</source>
        <translation>Zurück zum gespeicherten Benutzerprofil; „%1“ wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The preamp was disconnected while trying &quot;%1&quot;. Nothing was stored: the preamp&apos;s user profile is as it was, and it plays it again when it is switched on.</source>
        <translation>Der Vorverstärker wurde beim Ausprobieren von „%1“ getrennt. Nichts wurde gespeichert: sein Benutzerprofil ist wie zuvor, und er spielt es wieder, sobald er eingeschaltet wird.</translation>
    </message>
    <message>
        <source>Trying &quot;%1&quot; ended: the stored user profile plays again and was not changed.</source>
        <translation>Ausprobieren von „%1“ beendet: das gespeicherte Benutzerprofil spielt wieder und wurde nicht geändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not stored.</source>
        <translation>„%1“ wurde nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>hpm::QFactorDialog</name>
    <message>
        <source>Q from %1 to %2 (a bandwidth of %3 to %4 octaves)</source>
        <translation>Güte von %1 bis %2 (eine Bandbreite von %3 bis %4 Oktaven)</translation>
    </message>
    <message>
        <source>Q &lt;--&gt; Bandwidth </source>
        <translation>Güte &lt;--&gt; Bandbreite </translation>
    </message>
    <message>
        <source>Enter a new value for Q in Octaves (bandwidth) or enter Q values to see BW</source>
        <translation>Neuen Wert als Bandbreite in Oktaven eingeben, oder eine Güte, um die Bandbreite zu sehen</translation>
    </message>
    <message>
        <source>BW/Bandwidth:</source>
        <translation>BB/Bandbreite:</translation>
    </message>
    <message>
        <source>Q Factor:</source>
        <translation>Güte (Q):</translation>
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
        <source>Q factor is invalid</source>
        <translation>Die Güte ist ungültig</translation>
    </message>
    <message>
        <source>Do you want to cancel editing this item?</source>
        <translation>Die Bearbeitung dieses Werts abbrechen?</translation>
    </message>
</context>
<context>
    <name>hpm::ReadBackProgress</name>
    <message>
        <source>Reading %1 profile  %2 / %3</source>
        <translation>%1profil wird gelesen  %2 / %3</translation>
    </message>
    <message>
        <source>user</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>Werks</translation>
    </message>
</context>
<context>
    <name>hpm::ResponsePlot</name>
    <message>
        <source>Frequency response</source>
        <translation>Frequenzgang</translation>
    </message>
</context>
<context>
    <name>hpm::SerialLink</name>
    <message>
        <source>Scanning Port %1</source>
        <extracomment>%1 is the port&apos;s number in the scan; dots that count the attempts follow</extracomment>
        <translation>Durchsuche Anschluss %1</translation>
    </message>
    <message>
        <source>Connected: </source>
        <extracomment>the preamp&apos;s own model text follows, as the preamp sends it</extracomment>
        <translation>Verbunden: </translation>
    </message>
</context>
<context>
    <name>hpm::SocketMenu</name>
    <message>
        <source>USB socket</source>
        <translation>USB-Buchse</translation>
    </message>
    <message>
        <source>About Harlowe Digital Preamp Manager…</source>
        <translation>Über Harlowe Digital Preamp Manager…</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>Profil laden</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Load Factory Profile</source>
        <translation>Werksprofil laden</translation>
    </message>
    <message>
        <source>Save Factory Profile</source>
        <translation>Werksprofil speichern</translation>
    </message>
    <message>
        <source>Profile Library…</source>
        <translation>Profilbibliothek…</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Show Traffic…</source>
        <translation>Verkehr zeigen…</translation>
    </message>
    <message>
        <source>Set List on Stage…</source>
        <translation>Setliste auf der Bühne…</translation>
    </message>
</context>
<context>
    <name>hpm::StageWindow</name>
    <message>
        <source>On Stage: %1</source>
        <translation>Auf der Bühne: %1</translation>
    </message>
    <message>
        <source>Song %1 of %2: %3.</source>
        <translation>Song %1 von %2: %3.</translation>
    </message>
    <message>
        <source>Missing: %1.</source>
        <translation>Fehlt: %1.</translation>
    </message>
    <message>
        <source>The preamp is disconnected. The song is sent again when it is back.</source>
        <translation>Der Vorverstärker ist getrennt. Der Song wird erneut gesendet, sobald er wieder da ist.</translation>
    </message>
    <message>
        <source>The preamp is back; reading it.</source>
        <translation>Der Vorverstärker ist wieder da; er wird gelesen.</translation>
    </message>
    <message>
        <source>Set list</source>
        <translation>Setliste</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Battery warning</source>
        <translation>Batteriewarnung</translation>
    </message>
    <message>
        <source>Preamp disconnected</source>
        <translation>Vorverstärker getrennt</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Umschalten</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Previous song</source>
        <translation>Vorheriger Song</translation>
    </message>
    <message>
        <source>Next song</source>
        <translation>Nächster Song</translation>
    </message>
    <message>
        <source>Song number typed</source>
        <translation>Eingetippte Songnummer</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>%1 — no songs</source>
        <translation>%1 — keine Songs</translation>
    </message>
    <message>
        <source>This set list has no songs.</source>
        <translation>Diese Setliste hat keine Songs.</translation>
    </message>
    <message>
        <source>%1 — song %2 of %3</source>
        <translation>%1 — Song %2 von %3</translation>
    </message>
    <message>
        <source>Song %1: %2</source>
        <translation>Song %1: %2</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>Keine Notizen</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Notizen: %1</translation>
    </message>
    <message>
        <source>◀ %1</source>
        <translation>◀ %1</translation>
    </message>
    <message>
        <source>First song</source>
        <translation>Erster Song</translation>
    </message>
    <message>
        <source>Previous song: %1</source>
        <translation>Vorheriger Song: %1</translation>
    </message>
    <message>
        <source>%1 ▶</source>
        <translation>%1 ▶</translation>
    </message>
    <message>
        <source>Last song</source>
        <translation>Letzter Song</translation>
    </message>
    <message>
        <source>Next song: %1</source>
        <translation>Nächster Song: %1</translation>
    </message>
    <message>
        <source>Not sent: no preamp</source>
        <translation>Nicht gesendet: kein Vorverstärker</translation>
    </message>
    <message>
        <source>No preamp</source>
        <translation>Kein Vorverstärker</translation>
    </message>
    <message>
        <source>The preamp is back: reading it, then the song is sent again</source>
        <translation>Der Vorverstärker ist wieder da: er wird gelesen, dann wird der Song erneut gesendet</translation>
    </message>
    <message>
        <source>Reading the preamp…</source>
        <translation>Vorverstärker wird gelesen…</translation>
    </message>
    <message>
        <source>Sending to the preamp…</source>
        <translation>Senden an den Vorverstärker…</translation>
    </message>
    <message>
        <source>✔ Playing: the preamp has taken it</source>
        <translation>✔ Spielt: der Vorverstärker hat es übernommen</translation>
    </message>
    <message>
        <source>Missing (%1): the preamp goes on with what it played</source>
        <translation>Fehlt (%1): der Vorverstärker spielt weiter, was er spielte</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Verbunden: %1</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Verbindung: %1</translation>
    </message>
    <message>
        <source>Plug it in again: the song is sent again by itself.</source>
        <translation>Wieder anschließen: der Song wird von selbst erneut gesendet.</translation>
    </message>
    <message>
        <source>Battery low: %1 V — change it</source>
        <translation>Batterie schwach: %1 V — wechseln</translation>
    </message>
    <message>
        <source>Go to song %1 — Enter</source>
        <translation>Zu Song %1 — Eingabe</translation>
    </message>
    <message>
        <source>Leave the Stage View</source>
        <translation>Bühnenansicht verlassen</translation>
    </message>
    <message>
        <source>Leave the stage view? The preamp goes on playing &quot;%1&quot; until it is switched off; what it stores is unchanged.</source>
        <translation>Die Bühnenansicht verlassen? Der Vorverstärker spielt „%1“ weiter, bis er ausgeschaltet wird; was er gespeichert hat, bleibt unverändert.</translation>
    </message>
    <message numerus="yes">
        <source>There is no song %1; the set list has %n song.</source>
        <translation>
            <numerusform>Es gibt keinen Song %1; die Setliste hat %n Song.</numerusform>
            <numerusform>Es gibt keinen Song %1; die Setliste hat %n Songs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There is no song %1; the set list has %n songs.</source>
        <translation>
            <numerusform>Es gibt keinen Song %1; die Setliste hat %n Song.</numerusform>
            <numerusform>Es gibt keinen Song %1; die Setliste hat %n Songs.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 went away</source>
        <translation>%1 ist weg</translation>
    </message>
    <message>
        <source>The MIDI input went away; the keys go on working.</source>
        <translation>Der MIDI-Eingang ist weg; die Tasten funktionieren weiter.</translation>
    </message>
    <message>
        <source>MIDI: %1</source>
        <translation>MIDI: %1</translation>
    </message>
    <message>
        <source>MIDI: off (M to choose an input)</source>
        <translation>MIDI: aus (M wählt einen Eingang)</translation>
    </message>
    <message>
        <source>MIDI: %1, all channels, program %2 is song 1</source>
        <translation>MIDI: %1, alle Kanäle, Programm %2 ist Song 1</translation>
    </message>
    <message>
        <source>MIDI: %1, channel %2, program %3 is song 1</source>
        <translation>MIDI: %1, Kanal %2, Programm %3 ist Song 1</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>MIDI-Eingang</translation>
    </message>
    <message>
        <source>Next: Page Down, Left, Space, Enter · Previous: Page Up, Right · First: Home · A song: its number, then Enter · MIDI: M · Leave: Esc</source>
        <translation>Nächster: Bild ab, Links, Leertaste, Eingabe · Vorheriger: Bild auf, Rechts · Erster: Pos1 · Ein Song: seine Nummer, dann Eingabe · MIDI: M · Verlassen: Esc</translation>
    </message>
    <message>
        <source>Next: Page Down, Right, Space, Enter · Previous: Page Up, Left · First: Home · A song: its number, then Enter · MIDI: M · Leave: Esc</source>
        <translation>Nächster: Bild ab, Rechts, Leertaste, Eingabe · Vorheriger: Bild auf, Links · Erster: Pos1 · Ein Song: seine Nummer, dann Eingabe · MIDI: M · Verlassen: Esc</translation>
    </message>
</context>
<context>
    <name>hpm::StatusGauge</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no signal</source>
        <translation>kein Signal</translation>
    </message>
</context>
<context>
    <name>hpm::StoreCause</name>
    <message>
        <source>Apply in %1</source>
        <extracomment>%1 is the editor&apos;s title, &quot;Tone Controls&quot;</extracomment>
        <translation>Übernehmen in %1</translation>
    </message>
    <message>
        <source>Load Profile %1</source>
        <extracomment>%1 is a profile file&apos;s name</extracomment>
        <translation>Profil laden %1</translation>
    </message>
    <message>
        <source>Load Factory Profile %1</source>
        <translation>Werksprofil laden %1</translation>
    </message>
    <message>
        <source>Keep &quot;%1&quot;</source>
        <extracomment>%1 is a library profile&apos;s name</extracomment>
        <translation>„%1“ behalten</translation>
    </message>
    <message>
        <source>restore from the command line</source>
        <translation>Laden von der Befehlszeile</translation>
    </message>
    <message>
        <source>restore of %1 from the command line</source>
        <translation>Laden von %1 von der Befehlszeile</translation>
    </message>
    <message>
        <source>Put Back of the snapshot of %1</source>
        <extracomment>%1 says when the snapshot that was put back was taken</extracomment>
        <translation>Zurücklegen des Schnappschusses von %1</translation>
    </message>
</context>
<context>
    <name>hpm::ToneEditor</name>
    <message>
        <source>Levels of the bands with the tone controls at their maximum; the totals are estimated</source>
        <translation>Pegel der Bänder mit den Klangreglern am Maximum; die Summen sind geschätzt</translation>
    </message>
    <message>
        <source>An estimate: the power sum of the three bands. It is not quite flat even at equal levels, and the preamp&apos;s summed signal can differ from it by up to about 20 dB near the crossovers, as the bands&apos; phases add up.</source>
        <translation>Eine Schätzung: die Leistungssumme der drei Bänder. Sie ist selbst bei gleichen Pegeln nicht ganz flach, und das Summensignal des Vorverstärkers kann nahe den Weichen um bis zu etwa 20 dB davon abweichen, da sich die Phasen der Bänder addieren.</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <source>Midrange</source>
        <translation>Mitten</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Höhen</translation>
    </message>
    <message>
        <source>Total at max, estimated</source>
        <translation>Summe am Maximum, geschätzt</translation>
    </message>
    <message>
        <source>Total at min, estimated</source>
        <translation>Summe am Minimum, geschätzt</translation>
    </message>
    <message>
        <source>Tone Controls</source>
        <translation>Klangregler</translation>
    </message>
    <message>
        <source>Bass Control</source>
        <translation>Bassregler</translation>
    </message>
    <message>
        <source>Bass to Midrange Xover</source>
        <translation>Weiche Bass/Mitten</translation>
    </message>
    <message>
        <source>Midrange Control</source>
        <translation>Mittenregler</translation>
    </message>
    <message>
        <source>Treble Control</source>
        <translation>Höhenregler</translation>
    </message>
    <message>
        <source>Midrange to Treble Xover</source>
        <translation>Weiche Mitten/Höhen</translation>
    </message>
    <message>
        <source>Bass Min</source>
        <translation>Bass Min</translation>
    </message>
    <message>
        <source>Bass Max</source>
        <translation>Bass Max</translation>
    </message>
    <message>
        <source>Minimum</source>
        <extracomment>the bottom of a tone knob&apos;s range: the level with the knob turned fully down</extracomment>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <extracomment>the top of a tone knob&apos;s range: the level with the knob turned fully up</extracomment>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Bass Minimum</source>
        <translation>Bass Minimum</translation>
    </message>
    <message>
        <source>Bass Maximum</source>
        <translation>Bass Maximum</translation>
    </message>
    <message>
        <source>Midrange Minimum</source>
        <translation>Mitten Minimum</translation>
    </message>
    <message>
        <source>Midrange Maximum</source>
        <translation>Mitten Maximum</translation>
    </message>
    <message>
        <source>Treble Minimum</source>
        <translation>Höhen Minimum</translation>
    </message>
    <message>
        <source>Treble Maximum</source>
        <translation>Höhen Maximum</translation>
    </message>
    <message>
        <source>Bass to Midrange Xover Frequency</source>
        <translation>Weiche Bass/Mitten Frequenz</translation>
    </message>
    <message>
        <source>Bass to Midrange Xover Q</source>
        <translation>Weiche Bass/Mitten Güte</translation>
    </message>
    <message>
        <source>Midrange to Treble Xover Frequency</source>
        <translation>Weiche Mitten/Höhen Frequenz</translation>
    </message>
    <message>
        <source>Midrange to Treble Xover Q</source>
        <translation>Weiche Mitten/Höhen Güte</translation>
    </message>
</context>
<context>
    <name>hpm::TrafficView</name>
    <message>
        <source>&amp;Hide keep-alive</source>
        <translation>Keep-alive &amp;ausblenden</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Speichern…</translation>
    </message>
    <message>
        <source>Could not save %1: %2. The file as it was before is kept.</source>
        <translation>%1 konnte nicht gespeichert werden: %2. Die Datei bleibt, wie sie vorher war.</translation>
    </message>
    <message>
        <source>Preamp Traffic</source>
        <translation>Vorverstärker-Verkehr</translation>
    </message>
    <message>
        <source>Save Traffic</source>
        <translation>Verkehr speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hpm::VolumeEditor</name>
    <message>
        <source>Volume Minimum</source>
        <translation>Lautstärke Minimum</translation>
    </message>
    <message>
        <source>Volume Maximum</source>
        <translation>Lautstärke Maximum</translation>
    </message>
    <message>
        <source>Volume Level</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Minimum</source>
        <extracomment>the lowest volume the knob reaches (the bottom of its range)</extracomment>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <extracomment>the highest volume the knob reaches (the top of its range)</extracomment>
        <translation>Maximum</translation>
    </message>
</context>
<context>
    <name>hpm::WaitingPanel</name>
    <message>
        <source>No preamp at hand? &lt;a href=&quot;demo&quot; style=&quot;color: %1;&quot;&gt;Try without a preamp&lt;/a&gt;</source>
        <translation>Kein Vorverstärker zur Hand? &lt;a href=&quot;demo&quot; style=&quot;color: %1;&quot;&gt;Ohne Vorverstärker ausprobieren&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Try without a preamp</source>
        <translation>Ohne Vorverstärker ausprobieren</translation>
    </message>
    <message>
        <source>Starts a simulated preamp, so that every window can be tried without hardware</source>
        <translation>Startet einen simulierten Vorverstärker, damit sich jedes Fenster ohne Gerät ausprobieren lässt</translation>
    </message>
    <message>
        <source>Please connect a preamp</source>
        <translation>Bitte einen Vorverstärker anschließen</translation>
    </message>
    <message>
        <source>Scanning... (not connected)</source>
        <translation>Suche … (nicht verbunden)</translation>
    </message>
    <message>
        <source>Install/Update USB Driver</source>
        <translation>USB-Treiber installieren/aktualisieren</translation>
    </message>
    <message>
        <source>We use the generic driver which is built into Windows but it will not be used unless it is specified, ignore warnings (if any)... (Don&apos;t click if driver already installed).</source>
        <translation>Wir nutzen den in Windows eingebauten allgemeinen Treiber, der aber nur benutzt wird, wenn er angegeben ist; Warnungen (falls welche) ignorieren … (Nicht klicken, wenn der Treiber schon installiert ist.)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Finds the Harlowe digital preamp on a USB serial port and edits its profiles.</source>
        <translation>Findet den digitalen Harlowe-Vorverstärker an einem seriellen USB-Anschluss und bearbeitet seine Profile.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Die Version zeigen.</translation>
    </message>
    <message>
        <source>Scan this serial device first (repeatable, in the order given).</source>
        <translation>Dieses serielle Gerät zuerst durchsuchen (mehrfach, in der angegebenen Reihenfolge).</translation>
    </message>
    <message>
        <source>Start a simulated preamp and scan it first; --demo=3 for the three-way model (default 2).</source>
        <translation>Einen simulierten Vorverstärker starten und zuerst durchsuchen; --demo=3 für das Dreiwege-Modell (Vorgabe 2).</translation>
    </message>
    <message>
        <source>Log skipped lines, refused files and link trouble on standard error (or QT_LOGGING_RULES=&quot;hpm.*=true&quot;).</source>
        <translation>Übersprungene Zeilen, abgelehnte Dateien und Verbindungsprobleme auf der Standardfehlerausgabe protokollieren (oder QT_LOGGING_RULES=&quot;hpm.*=true&quot;).</translation>
    </message>
    <message>
        <source>--port needs a device path</source>
        <translation>--port braucht einen Gerätepfad</translation>
    </message>
    <message>
        <source>--demo takes 2 or 3, not &apos;%1&apos;</source>
        <translation>--demo nimmt 2 oder 3, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Unknown option &apos;demo-model&apos;.</source>
        <translation>Unbekannte Option &apos;demo-model&apos;.</translation>
    </message>
    <message>
        <source>The simulated preamp did not start: %1</source>
        <translation>Der simulierte Vorverstärker ist nicht gestartet: %1</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Speak this language (de, fr, es, ja, en) instead of the system&apos;s; LANGUAGE=CODE does the same.</source>
        <translation>Diese Sprache (de, fr, es, ja, en) statt der des Systems sprechen; LANGUAGE=CODE bewirkt dasselbe.</translation>
    </message>
    <message>
        <source>the simulated preamp did not start: %1</source>
        <translation>der simulierte Vorverstärker ist nicht gestartet: %1</translation>
    </message>
    <message>
        <source>Show this set list of the library on stage, full screen, and switch its songs as the preamp answers.</source>
        <translation>Diese Setliste der Bibliothek auf der Bühne zeigen, im Vollbild, und ihre Songs umschalten, wie der Vorverstärker antwortet.</translation>
    </message>
    <message>
        <source>--stage needs a set list&apos;s name</source>
        <translation>--stage braucht den Namen einer Setliste</translation>
    </message>
    <message>
        <source>On stage, switch the songs by MIDI Program Change from this source (an address such as 20:0, or a name); &quot;off&quot; for none. Not kept for the next start.</source>
        <translation>Auf der Bühne die Songs per MIDI-Programmwechsel von dieser Quelle umschalten (eine Adresse wie 20:0 oder ein Name); &quot;off&quot; für keine. Wird nicht für den nächsten Start gemerkt.</translation>
    </message>
    <message>
        <source>With --midi: hear only this channel (1 to 16), not all.</source>
        <translation>Mit --midi: nur diesen Kanal (1 bis 16) hören, nicht alle.</translation>
    </message>
    <message>
        <source>--midi-channel needs --midi</source>
        <translation>--midi-channel braucht --midi</translation>
    </message>
    <message>
        <source>--midi needs a MIDI source</source>
        <translation>--midi braucht eine MIDI-Quelle</translation>
    </message>
    <message>
        <source>--midi-channel takes 1 to 16, not &apos;%1&apos;</source>
        <translation>--midi-channel nimmt 1 bis 16, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no display to show the window on (%1); the command-line tool harlowe-preamp needs none</source>
        <translation>kein Bildschirm, auf dem das Fenster erscheinen kann (%1); das Kommandozeilenwerkzeug harlowe-preamp braucht keinen</translation>
    </message>
    <message>
        <source>the window system did not start</source>
        <translation>das Fenstersystem ist nicht gestartet</translation>
    </message>
    <message>
        <source>DISPLAY %1 cannot be reached</source>
        <translation>DISPLAY %1 ist nicht erreichbar</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
</context>
</TS>
