<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CliWords</name>
    <message>
        <source>
Options: --port PATH (repeatable), --no-scan, --demo[=2|3], --timeout S,
--verbose; see harlowe-preamp --help.
</source>
        <translation>
Options : --port PATH (répétable), --no-scan, --demo[=2|3], --timeout S,
--verbose ; voir harlowe-preamp --help.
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
        <translation>utilisation : harlowe-preamp ports [options]

Liste les ports série qu&apos;une recherche essaie, dans l&apos;ordre : d&apos;abord les
périphériques nommés par --port, puis les ports série USB. Les essaie tour à
tour, comme la fenêtre, jusqu&apos;à ce qu&apos;un préampli réponde. Une ligne par port,
champs séparés par une tabulation : le périphérique, puis &quot;preamp&quot; et le texte
du modèle pour le port où un préampli répond, &quot;unknown-model&quot; et le texte pour
un périphérique qui répond avec un modèle inconnu du programme, &quot;no-answer&quot;
pour un port essayé sans succès, et &quot;not-tried&quot; pour les ports après le
préampli.
</translation>
    </message>
    <message>
        <source>usage: harlowe-preamp info [options]

Finds the preamp and shows its port, model text, option bits (the codec it
carries and whether it has the extended group) and the profile it runs
(0 factory, 1 user). Reads no profile back and leaves the preamp on the
profile it runs.
</source>
        <translation>utilisation : harlowe-preamp info [options]

Trouve le préampli et montre son port, le texte de son modèle, ses bits
d&apos;options (le codec qu&apos;il porte et s&apos;il a le groupe étendu) et le profil qu&apos;il
joue (0 usine, 1 utilisateur). Ne relit aucun profil et laisse le préampli sur
le profil qu&apos;il joue.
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
        <translation>utilisation : harlowe-preamp dump [--profile P] [--format F] [options]

Relit les deux profils, comme la fenêtre à la connexion, et affiche l&apos;un ou les
deux sur la sortie standard.
  --profile P   user (par défaut), factory ou both
  --format F    text (par défaut) : les lignes de commande &quot;set&quot; de chaque
                réglage que la relecture remplit, les mêmes que le préampli
                envoie ; avec les deux profils, chacun suit une ligne
                &quot;# factory profile&quot; ou &quot;# user profile&quot;.
                json : un objet aux champs nommés, comme l&apos;écrit export ; avec
                les deux profils, un objet contenant &quot;factory&quot; et &quot;user&quot;.
Quand une réponse du préampli n&apos;a pu servir (une valeur hors plage) ou qu&apos;un
réglage est resté non lu, ce qui a été lu est affiché quand même, les réglages
manquants sont nommés sur la sortie d&apos;erreur, et le code de sortie est 5.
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
        <translation>utilisation : harlowe-preamp backup FILE.pmprf [--factory] [options]

Relit les profils et enregistre le profil utilisateur dans FILE, signé comme
profil utilisateur, exactement comme &quot;Enregistrer le profil&quot; de la fenêtre.
Avec --factory, enregistre le profil d&apos;usine signé comme profil d&apos;usine, comme
&quot;Enregistrer le profil d&apos;usine&quot;, ce qui demande le mode usine (le fichier
wyrm.flg dans ~/.config/harlowe-preamp-manager). Quand une réponse du préampli
n&apos;a pu servir ou qu&apos;un réglage est resté non lu, rien n&apos;est écrit : les
réglages manquants sont nommés et le code de sortie est 5.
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
        <translation>utilisation : harlowe-preamp restore FILE.pmprf [--factory] [--no-snapshot]
                               [options]

Charge FILE dans le préampli comme &quot;Charger un profil&quot; de la fenêtre : les
réglages du profil vont au profil utilisateur du préampli, suivis de &quot;saveall&quot;.
Avec --factory, comme &quot;Charger le profil d&apos;usine&quot; : le fichier doit être signé
comme profil d&apos;usine, ses réglages vont au profil d&apos;usine, après quoi le
préampli revient au profil utilisateur. Un fichier qui serait refusé (pas un
fichier ordinaire, tronqué, une valeur qui n&apos;est pas un nombre, une signature
qui ne correspond pas) est refusé avant tout envoi (code de sortie 3). Ensuite
le profil est relu : les réglages que le préampli ne tient pas comme le dit le
fichier sont nommés, et le code de sortie est 5.
Avant tout envoi, ce que le préampli avait dans ce profil est gardé dans
l&apos;historique de la bibliothèque (voir harlowe-preamp history --help), et la
commande dit où ; quand il ne peut être gardé (disque en lecture seule ou
plein, relecture incomplète), rien n&apos;est envoyé et le code de sortie est 3.
--no-snapshot ne garde rien.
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
        <translation>utilisation : harlowe-preamp export FILE.pmprf

Affiche le fichier de profil FILE en JSON sur la sortie standard : chaque champ
par son nom, les types de filtre avec leur nom, la signature avec son état
(unsigned, user ou factory) et les octets que le fichier porte sans les
utiliser. import retransforme ce JSON en les mêmes 1053 octets. Un fichier qui
n&apos;est pas un profil (moins de 1053 octets, ou une signature qui ne correspond
à rien) est refusé (code de sortie 3). Aucun préampli n&apos;est nécessaire.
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
        <translation>utilisation : harlowe-preamp import FILE.json OUT.pmprf

Écrit le fichier de profil OUT d&apos;après un profil JSON tel qu&apos;export l&apos;écrit.
Chaque champ doit être présent, une fois ; un champ manquant, répété, inconnu
ou de mauvaise sorte est nommé et rien n&apos;est écrit (code de sortie 3). Un
filtre peut donner &quot;typeName&quot; au lieu de &quot;type&quot;. Sans &quot;signature.bytes&quot;, le
profil est signé comme le dit &quot;signature.state&quot; : &quot;user&quot;, &quot;factory&quot; ou
&quot;unsigned&quot;. Les réels qu&apos;un nombre JSON ne peut porter sont les textes &quot;-0&quot;,
&quot;inf&quot;, &quot;-inf&quot; et &quot;nan&quot;. OUT ne doit pas être FILE lui-même. Aucun préampli
n&apos;est nécessaire.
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
        <translation>utilisation : harlowe-preamp diff A B [options]

Liste les champs où deux profils diffèrent, une ligne chacun avec le champ, sa
valeur dans A et sa valeur dans B, séparés par des tabulations ; rien quand ils
concordent. A et B sont des fichiers de profil, des noms de profils de la
bibliothèque (un nom qui est aussi un fichier est refusé : écrivez ./NAME pour
le fichier ou library:NAME pour le profil), ou &quot;user&quot; ou &quot;factory&quot; pour les
profils du préampli connecté (./user est un fichier de ce nom, library:user un
profil de la bibliothèque). Quand le préampli participe, seuls les champs que
sa relecture remplit sont comparés. Comme diff et cmp, le code de sortie est 0
quand les profils concordent et 1 quand ils diffèrent.
</translation>
    </message>
    <message>
        <source>%1 (see harlowe-preamp --help)</source>
        <translation>%1 (voir harlowe-preamp --help)</translation>
    </message>
    <message>
        <source>--timeout takes a number of seconds from 0.001 to 86400, not &quot;%1&quot;</source>
        <translation>--timeout prend un nombre de secondes de 0.001 à 86400, pas &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--demo takes the model 2 or 3, not &quot;%1&quot;</source>
        <translation>--demo prend le modèle 2 ou 3, pas &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <translation>%1 n&apos;est pas une option de %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>--port needs a device path</source>
        <translation>--port demande le chemin d&apos;un périphérique</translation>
    </message>
    <message>
        <source>--profile takes user, factory or both</source>
        <translation>--profile prend user, factory ou both</translation>
    </message>
    <message>
        <source>--format takes text or json</source>
        <translation>--format prend text ou json</translation>
    </message>
    <message>
        <source>a command is needed</source>
        <translation>une commande est nécessaire</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>commande inconnue %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 takes %n operand, not %2</source>
        <translation>
            <numerusform>%1 prend %n opérande, pas %2</numerusform>
            <numerusform>%1 prend %n opérandes, pas %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 takes %n operands, not %2</source>
        <translation>
            <numerusform>%1 prend %n opérande, pas %2</numerusform>
            <numerusform>%1 prend %n opérandes, pas %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: a file name is empty</source>
        <translation>%1 : un nom de fichier est vide</translation>
    </message>
    <message>
        <source>import would write over its own input %1: give another OUT</source>
        <translation>import écraserait sa propre entrée %1 : donnez un autre OUT</translation>
    </message>
    <message>
        <source>the simulated preamp did not start: %1</source>
        <translation>le préampli simulé n&apos;a pas démarré : %1</translation>
    </message>
    <message>
        <source>cannot export %1: it is %2 bytes long, shorter than a profile (1053 bytes): cut off</source>
        <translation>impossible d&apos;exporter %1 : il fait %2 octets, moins qu&apos;un profil (1053 octets) : tronqué</translation>
    </message>
    <message>
        <source>cannot export %1: its signature matches no profile (damaged, or not a profile file)</source>
        <translation>impossible d&apos;exporter %1 : sa signature ne correspond à aucun profil (abîmé, ou pas un fichier de profil)</translation>
    </message>
    <message>
        <source>warning: %1 is longer than a profile file (1053 bytes): only the first 1053 bytes count</source>
        <translation>attention : %1 est plus long qu&apos;un fichier de profil (1053 octets) : seuls les 1053 premiers octets comptent</translation>
    </message>
    <message>
        <source>cannot import %1: %2</source>
        <translation>impossible d&apos;importer %1 : %2</translation>
    </message>
    <message>
        <source>warning: the signature of %1 does not match its values, so loading it will be refused (leave out &quot;signature.bytes&quot; to sign it as &quot;signature.state&quot; says)</source>
        <translation>attention : la signature de %1 ne correspond pas à ses valeurs, son chargement sera donc refusé (omettez &quot;signature.bytes&quot; pour le signer comme le dit &quot;signature.state&quot;)</translation>
    </message>
    <message>
        <source>%1 (see harlowe-preamp history --help)</source>
        <translation>%1 (voir harlowe-preamp history --help)</translation>
    </message>
    <message>
        <source>history: N is a number from 1 (the newest), not &quot;%1&quot;</source>
        <translation>history : N est un nombre à partir de 1 (le plus récent), pas &quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <source>the history holds %n snapshot, no number %1</source>
        <translation>
            <numerusform>l&apos;historique contient %n instantané, pas de numéro %1</numerusform>
            <numerusform>l&apos;historique contient %n instantanés, pas de numéro %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the history holds %n snapshots, no number %1</source>
        <translation>
            <numerusform>l&apos;historique contient %n instantané, pas de numéro %1</numerusform>
            <numerusform>l&apos;historique contient %n instantanés, pas de numéro %1</numerusform>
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
        <translation>utilisation : harlowe-preamp history ACTION [options]

Avant chaque enregistrement dans le préampli (Appliquer, Charger un profil,
Charger le profil d&apos;usine, Garder et Remettre dans la fenêtre, et restore ici),
ce que le préampli avait dans ce profil est gardé dans l&apos;historique de la
bibliothèque : un fichier de profil avec sa date, le modèle, le profil
utilisateur ou d&apos;usine, et ce qui l&apos;a remplacé. N compte depuis 1, le plus
récent.

  list                      les instantanés, du plus récent : numéro, date,
                            modèle, profil, ce qui l&apos;a remplacé
  show N                    le détail et les valeurs principales d&apos;un
                            instantané
  restore N [--no-snapshot] réenregistre l&apos;instantané N dans le profil d&apos;où il
                            vient (précédé lui-même d&apos;un instantané), puis le
                            relit pour le confirmer
  name N NAME               fait de l&apos;instantané N un profil ordinaire NAME
                            de la bibliothèque

  --format json             list et show en JSON
L&apos;historique garde les 200 instantanés les plus récents, et chacun des 90
derniers jours. Un instantané identique au précédent n&apos;est pas écrit deux fois.
Code de sortie : 0 fait, 1 ligne de commande erronée, 2 aucun préampli trouvé
(restore), 3 refusé par la bibliothèque ou l&apos;historique, 4 et 5 comme pour
restore.
</translation>
    </message>
    <message>
        <source>snapshot %1 cannot be restored: %2</source>
        <translation>l&apos;instantané %1 ne peut être restauré : %2</translation>
    </message>
    <message>
        <source>no snapshot: what the preamp held is not kept (--no-snapshot)</source>
        <translation>pas d&apos;instantané : ce que le préampli avait n&apos;est pas gardé (--no-snapshot)</translation>
    </message>
    <message>
        <source>what the preamp held in its factory profile is kept in %1</source>
        <translation>ce que le préampli avait dans son profil d&apos;usine est gardé dans %1</translation>
    </message>
    <message>
        <source>what the preamp held in its user profile is kept in %1</source>
        <translation>ce que le préampli avait dans son profil utilisateur est gardé dans %1</translation>
    </message>
    <message>
        <source>%1 (see harlowe-preamp library --help)</source>
        <translation>%1 (voir harlowe-preamp library --help)</translation>
    </message>
    <message>
        <source>the library has no profile named &quot;%1&quot;</source>
        <translation>la bibliothèque n&apos;a pas de profil nommé &quot;%1&quot;</translation>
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
        <translation>utilisation : harlowe-preamp library ACTION [options]

La bibliothèque de profils de harlowe-preamp-manager (la &quot;Bibliothèque de
profils&quot; de la fenêtre).

  list                      les profils de la bibliothèque : nom, modèle,
                            guitare, modifié, et pourquoi un fichier est
                            inutilisable
  add NAME [--notes TEXT] [--guitar TEXT] [--factory]
                            range le profil utilisateur du préampli (en mode
                            usine, avec --factory, son profil d&apos;usine) sous
                            NAME
  show NAME                 le détail et les valeurs principales d&apos;une entrée
  export NAME FILE          copie le fichier de profil de l&apos;entrée, octet pour
                            octet
  import FILE [--name NAME] copie un fichier de profil dans la bibliothèque
                            (nommé d&apos;après le fichier sauf avec --name)
  remove NAME               met l&apos;entrée à la corbeille (ou, si la corbeille
                            ne peut la prendre, la supprime) et dit laquelle

  --format json             list et show en JSON
Les noms sont écrits avec les caractères de contrôle échappés (\n, \t, \xHH).
Un NAME qui commence par &quot;-&quot; suit &quot;--&quot; : library show -- -dash.
Code de sortie : 0 fait, 1 ligne de commande erronée, 2 aucun préampli trouvé
(add), 3 refusé par la bibliothèque.
</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name demande un nom</translation>
    </message>
    <message>
        <source>library needs an action: list, add, show, export, import or remove</source>
        <translation>library demande une action : list, add, show, export, import ou remove</translation>
    </message>
    <message>
        <source>unknown library action %1</source>
        <translation>action library inconnue %1</translation>
    </message>
    <message>
        <source>library %1 takes %2 operand, not %3</source>
        <translation>library %1 prend %2 opérande, pas %3</translation>
    </message>
    <message>
        <source>library %1 takes %2 operands, not %3</source>
        <translation>library %1 prend %2 opérandes, pas %3</translation>
    </message>
    <message>
        <source>%1 is not an option of library %2</source>
        <translation>%1 n&apos;est pas une option de library %2</translation>
    </message>
    <message>
        <source>library %1: a file name is empty</source>
        <translation>library %1 : un nom de fichier est vide</translation>
    </message>
    <message>
        <source>moved to the trash: %1</source>
        <translation>mis à la corbeille : %1</translation>
    </message>
    <message>
        <source>deleted (the trash could not take it: %1)</source>
        <translation>supprimé (la corbeille n&apos;a pu le prendre : %1)</translation>
    </message>
    <message>
        <source>the factory profile is stored in factory mode only</source>
        <translation>le profil d&apos;usine ne se range qu&apos;en mode usine</translation>
    </message>
    <message>
        <source>the library&apos;s &quot;%1&quot; is refused: %2</source>
        <translation>&quot;%1&quot; de la bibliothèque est refusé : %2</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>impossible d&apos;écrire la sortie : %1</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrompu</translation>
    </message>
    <message>
        <source>the preamp on %1 stopped answering while %2</source>
        <translation>le préampli sur %1 a cessé de répondre pendant %2</translation>
    </message>
    <message>
        <source>lost the preamp on %1 while %2</source>
        <translation>préampli sur %1 perdu pendant %2</translation>
    </message>
    <message>
        <source>%1 is locked by a program that has ended: remove %2 (as root) and try again</source>
        <translation>%1 est verrouillé par un programme terminé : supprimez %2 (en root) et réessayez</translation>
    </message>
    <message>
        <source>%1 is in use by another program: process %2</source>
        <translation>%1 est utilisé par un autre programme : processus %2</translation>
    </message>
    <message>
        <source>%1 is in use by another program: process %2 (%3)</source>
        <translation>%1 est utilisé par un autre programme : processus %2 (%3)</translation>
    </message>
    <message>
        <source>identifying it</source>
        <translation>l&apos;identification</translation>
    </message>
    <message>
        <source>reading the profiles</source>
        <translation>lecture des profils</translation>
    </message>
    <message>
        <source>reading back its profiles</source>
        <translation>la relecture de ses profils</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>restoring the factory profile</source>
        <translation>restauration du profil d&apos;usine</translation>
    </message>
    <message>
        <source>restoring the user profile</source>
        <translation>restauration du profil utilisateur</translation>
    </message>
    <message>
        <source>taking the profile</source>
        <translation>la prise du profil</translation>
    </message>
    <message>
        <source>restoring the profile</source>
        <translation>la restauration du profil</translation>
    </message>
    <message>
        <source>lost the preamp on %1 before it stored %2: its stored profile is unchanged, but it plays a mix of the two until it is power-cycled or the restore is run again</source>
        <translation>préampli sur %1 perdu avant qu&apos;il enregistre %2 : son profil enregistré est inchangé, mais il joue un mélange des deux jusqu&apos;à ce qu&apos;on l&apos;éteigne et le rallume ou qu&apos;on relance la restauration</translation>
    </message>
    <message>
        <source>lost the preamp on %1 just after asking it to store %2: whether it did is not known; run the restore again</source>
        <translation>préampli sur %1 perdu juste après lui avoir demandé d&apos;enregistrer %2 : on ne sait pas s&apos;il l&apos;a fait ; relancez la restauration</translation>
    </message>
    <message>
        <source>lost the preamp on %1 after it stored %2, before the profile could be read back to confirm it</source>
        <translation>préampli sur %1 perdu après qu&apos;il a enregistré %2, avant que le profil puisse être relu pour le confirmer</translation>
    </message>
    <message>
        <source>reading the profile back</source>
        <translation>relecture du profil</translation>
    </message>
    <message>
        <source>reading its profile back</source>
        <translation>la relecture de son profil</translation>
    </message>
    <message>
        <source>the factory profile was stored but could not be confirmed: the preamp&apos;s answers left %1 unread</source>
        <translation>le profil d&apos;usine a été enregistré mais n&apos;a pu être confirmé : les réponses du préampli ont laissé %1 non lus</translation>
    </message>
    <message>
        <source>the user profile was stored but could not be confirmed: the preamp&apos;s answers left %1 unread</source>
        <translation>le profil utilisateur a été enregistré mais n&apos;a pu être confirmé : les réponses du préampli ont laissé %1 non lus</translation>
    </message>
    <message>
        <source>the preamp does not hold the factory profile as sent, in %1</source>
        <translation>le préampli ne tient pas le profil d&apos;usine tel qu&apos;envoyé, dans %1</translation>
    </message>
    <message>
        <source>the preamp does not hold the user profile as sent, in %1</source>
        <translation>le préampli ne tient pas le profil utilisateur tel qu&apos;envoyé, dans %1</translation>
    </message>
    <message>
        <source>the preamp on %1 stopped answering while %2: it did not finish within %3 s</source>
        <translation>le préampli sur %1 a cessé de répondre pendant %2 : il n&apos;a pas fini en %3 s</translation>
    </message>
    <message>
        <source>there is no serial port to scan (plug the preamp in, or name its device with --port)</source>
        <translation>il n&apos;y a aucun port série à explorer (branchez le préampli, ou nommez son périphérique avec --port)</translation>
    </message>
    <message>
        <source>%1 answered as &quot;%2&quot;, which is no known preamp model</source>
        <translation>%1 a répondu &quot;%2&quot;, qui n&apos;est aucun modèle de préampli connu</translation>
    </message>
    <message>
        <source>permission denied on %1: this user may not read and write it</source>
        <translation>permission refusée sur %1 : cet utilisateur ne peut ni le lire ni y écrire</translation>
    </message>
    <message>
        <source>permission denied on %1: join the group %2 (sudo usermod -aG %2 $USER) and log in again</source>
        <translation>permission refusée sur %1 : rejoignez le groupe %2 (sudo usermod -aG %2 $USER) et reconnectez-vous</translation>
    </message>
    <message>
        <source>nothing answered on %1 within %2 s</source>
        <translation>rien n&apos;a répondu sur %1 en %2 s</translation>
    </message>
    <message>
        <source>nothing answered on %1</source>
        <translation>rien n&apos;a répondu sur %1</translation>
    </message>
    <message>
        <source>%1 (the window harlowe-preamp-manager is running and may hold the preamp)</source>
        <translation>%1 (la fenêtre harlowe-preamp-manager tourne et tient peut-être le préampli)</translation>
    </message>
    <message>
        <source>no preamp found: %1</source>
        <translation>aucun préampli trouvé : %1</translation>
    </message>
    <message numerus="yes">
        <source>the factory profile was not read back whole: %1 unread, %n reply out of range skipped</source>
        <translation>
            <numerusform>le profil d&apos;usine n&apos;a pas été relu en entier : %1 non lus, %n réponse hors plage ignorée</numerusform>
            <numerusform>le profil d&apos;usine n&apos;a pas été relu en entier : %1 non lus, %n réponses hors plage ignorées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the factory profile was not read back whole: %1 unread, %n replies out of range skipped</source>
        <translation>
            <numerusform>le profil d&apos;usine n&apos;a pas été relu en entier : %1 non lus, %n réponse hors plage ignorée</numerusform>
            <numerusform>le profil d&apos;usine n&apos;a pas été relu en entier : %1 non lus, %n réponses hors plage ignorées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the user profile was not read back whole: %1 unread, %n reply out of range skipped</source>
        <translation>
            <numerusform>le profil utilisateur n&apos;a pas été relu en entier : %1 non lus, %n réponse hors plage ignorée</numerusform>
            <numerusform>le profil utilisateur n&apos;a pas été relu en entier : %1 non lus, %n réponses hors plage ignorées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the user profile was not read back whole: %1 unread, %n replies out of range skipped</source>
        <translation>
            <numerusform>le profil utilisateur n&apos;a pas été relu en entier : %1 non lus, %n réponse hors plage ignorée</numerusform>
            <numerusform>le profil utilisateur n&apos;a pas été relu en entier : %1 non lus, %n réponses hors plage ignorées</numerusform>
        </translation>
    </message>
    <message>
        <source>factory profiles are saved in factory mode only, and there is no %1</source>
        <translation>les profils d&apos;usine ne s&apos;enregistrent qu&apos;en mode usine, et il n&apos;y a pas de %1</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>cannot load %1: %2</source>
        <translation>impossible de charger %1 : %2</translation>
    </message>
    <message>
        <source>%1 is both a file and a library profile: write ./%1 for the file or library:%1 for the profile</source>
        <translation>%1 est à la fois un fichier et un profil de la bibliothèque : écrivez ./%1 pour le fichier ou library:%1 pour le profil</translation>
    </message>
    <message>
        <source>cannot read %1: no such file, and the library has no profile of that name</source>
        <translation>impossible de lire %1 : pas de tel fichier, et la bibliothèque n&apos;a pas de profil de ce nom</translation>
    </message>
    <message>
        <source>no file name given</source>
        <translation>aucun nom de fichier donné</translation>
    </message>
    <message>
        <source>larger than 1 MiB, too large for a profile</source>
        <translation>plus de 1 Mio, trop grand pour un profil</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>pas de tel dossier</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>le dossier n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Chevalet</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>the soundboard pickup (under the guitar&apos;s top), not a human face</extracomment>
        <translation>Table</translation>
    </message>
    <message>
        <source>Bridge+Face</source>
        <translation>Chevalet+Table</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Graves</translation>
    </message>
    <message>
        <source>Midrange</source>
        <translation>Médiums</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Aigus</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>type</source>
        <translation>type</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>fréquence</translation>
    </message>
    <message>
        <source>gain</source>
        <extracomment>a filter&apos;s boost or cut in dB</extracomment>
        <translation>gain</translation>
    </message>
    <message>
        <source>%1 Minimum</source>
        <extracomment>the bottom of a knob&apos;s range, as in &quot;Bass Minimum&quot;</extracomment>
        <translation>%1 minimum</translation>
    </message>
    <message>
        <source>%1 Maximum</source>
        <extracomment>the top of a knob&apos;s range, as in &quot;Bass Maximum&quot;</extracomment>
        <translation>%1 maximum</translation>
    </message>
    <message>
        <source>Volume Virtual Centre</source>
        <translation>Volume centre virtuel</translation>
    </message>
    <message>
        <source>Input crossover</source>
        <translation>Filtre de séparation d&apos;entrée</translation>
    </message>
    <message>
        <source>Bass to Midrange crossover</source>
        <translation>Séparation graves/médiums</translation>
    </message>
    <message>
        <source>Midrange to Treble crossover</source>
        <translation>Séparation médiums/aigus</translation>
    </message>
    <message>
        <source>%1 frequency</source>
        <translation>%1 fréquence</translation>
    </message>
    <message>
        <source>%1 Q</source>
        <translation>%1 Q</translation>
    </message>
    <message>
        <source>%1 filter %2 %3</source>
        <extracomment>%1 the group (&quot;Bass&quot;), %2 the filter&apos;s number, %3 its part (&quot;frequency&quot;)</extracomment>
        <translation>%1 filtre %2 %3</translation>
    </message>
    <message>
        <source>Battery %1</source>
        <translation>Pile %1</translation>
    </message>
    <message>
        <source>Battery %1 %2</source>
        <translation>Pile %1 %2</translation>
    </message>
    <message>
        <source>Tuner %1</source>
        <translation>Accordeur %1</translation>
    </message>
    <message>
        <source>Label %1</source>
        <translation>Étiquette %1</translation>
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
            <numerusform>%n champ</numerusform>
            <numerusform>%n champs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields</source>
        <translation>
            <numerusform>%n champ</numerusform>
            <numerusform>%n champs</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 et %2 autres</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (see harlowe-preamp setlist --help)</source>
        <translation>%1 (voir harlowe-preamp setlist --help)</translation>
    </message>
    <message>
        <source>a song&apos;s place is a number from 1 to %1, not %2</source>
        <translation>la place d&apos;un morceau est un nombre de 1 à %1, pas %2</translation>
    </message>
    <message>
        <source>unknown setlist action %1</source>
        <translation>action setlist inconnue %1</translation>
    </message>
    <message>
        <source>setlist %1 takes %2 or %3 operands, not %4</source>
        <translation>setlist %1 prend %2 ou %3 opérandes, pas %4</translation>
    </message>
    <message>
        <source>setlist %1 takes %2 operand, not %4</source>
        <translation>setlist %1 prend %2 opérande, pas %4</translation>
    </message>
    <message>
        <source>setlist %1 takes %2 operands, not %4</source>
        <translation>setlist %1 prend %2 opérandes, pas %4</translation>
    </message>
    <message>
        <source>%1 is not an option of setlist %2</source>
        <translation>%1 n&apos;est pas une option de setlist %2</translation>
    </message>
    <message>
        <source>the set list &quot;%1&quot; has no songs</source>
        <translation>la setlist &quot;%1&quot; n&apos;a pas de morceaux</translation>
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
        <translation>Utilisation : harlowe-preamp setlist ACTION [OPÉRANDES] [OPTIONS]

Les setlists de la bibliothèque : les profils d&apos;un concert dans l&apos;ordre de ses
morceaux.
  list [--format json]           les noms des setlists
  show NAME [--format json]      les morceaux, numérotés depuis 1 ; un morceau
                                 dont le profil n&apos;est plus dans la bibliothèque,
                                 ou est abîmé, le dit
  create NAME                    une setlist nouvelle, vide
  rename NAME NEW                donne un autre nom à la setlist
  add NAME ENTRY [--notes TEXT] [--at N]
                                 ajoute le profil ENTRY de la bibliothèque comme
                                 morceau, à la place N (à la fin sans --at)
  move NAME FROM TO              déplace le morceau de la place FROM à TO
  remove NAME [N]                retire le morceau N, ou sans N toute la setlist
Rien de tout cela ne parle au préampli.
</translation>
    </message>
    <message>
        <source>setlist needs an action: list, show, create, rename, add, move or remove</source>
        <translation>setlist demande une action : list, show, create, rename, add, move ou remove</translation>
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
        <translation>utilisation : harlowe-preamp try NAME [options]

Essaie le profil NAME de la bibliothèque sur le préampli, comme &quot;Essayer&quot; dans
la bibliothèque de la fenêtre : le préampli est relu, et seuls les niveaux,
séparations, filtres et volume centre où NAME diffère de ce qu&apos;il joue sont
envoyés, comme modifications en direct. Rien n&apos;est enregistré : le préampli
rejoue son profil utilisateur enregistré quand on le rallume. Ce qu&apos;il joue est
ensuite relu ; un champ qu&apos;il ne joue pas tel qu&apos;envoyé est nommé (code de
sortie 5). Un profil de l&apos;autre modèle garde les réglages chevalet+table et
micro du préampli, et le dit sur la sortie d&apos;erreur.
Affiche le nombre de modifications envoyées.
</translation>
    </message>
    <message>
        <source>%1 is in use by another program</source>
        <translation>%1 est utilisé par un autre programme</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a profile for the %2 model; this preamp is %3: its bridge+face and microphone settings stay as the preamp has them</source>
        <translation>&quot;%1&quot; est un profil pour le modèle %2 ; ce préampli est %3 : ses réglages chevalet+table et micro restent tels que le préampli les a</translation>
    </message>
    <message numerus="yes">
        <source>%n change sent; nothing stored: the preamp plays its stored user profile again when it is switched on</source>
        <translation>
            <numerusform>%n modification envoyée ; rien n&apos;est enregistré : le préampli rejoue son profil utilisateur enregistré quand on le rallume</numerusform>
            <numerusform>%n modifications envoyées ; rien n&apos;est enregistré : le préampli rejoue son profil utilisateur enregistré quand on le rallume</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes sent; nothing stored: the preamp plays its stored user profile again when it is switched on</source>
        <translation>
            <numerusform>%n modification envoyée ; rien n&apos;est enregistré : le préampli rejoue son profil utilisateur enregistré quand on le rallume</numerusform>
            <numerusform>%n modifications envoyées ; rien n&apos;est enregistré : le préampli rejoue son profil utilisateur enregistré quand on le rallume</numerusform>
        </translation>
    </message>
    <message>
        <source>usage: harlowe-preamp [options] COMMAND [ARGS]

Backs up, restores, inspects and compares the profiles of a Harlowe preamp from
a terminal, with the link, settings model and profile files of
harlowe-preamp-manager.

Commands:
</source>
        <translation>utilisation : harlowe-preamp [options] COMMANDE [ARGUMENTS]

Sauvegarde, restaure, examine et compare les profils d&apos;un préampli Harlowe
depuis un terminal, avec la liaison, le modèle de réglages et les fichiers de
profil de harlowe-preamp-manager.

Commandes :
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
Avant chaque enregistrement (restore, history restore), ce que le préampli
avait dans ce profil est gardé dans l&apos;historique de la bibliothèque, et la
commande dit où ; --no-snapshot ne garde rien.

Options :
  --port PATH     cherche d&apos;abord sur ce périphérique série (répétable, dans
                  l&apos;ordre)
  --no-scan       seulement les périphériques nommés par --port, aucun port USB
  --demo[=2|3]    lance un préampli simulé, modèle 2 (par défaut) ou 3, et le
                  cherche d&apos;abord
  --timeout S     secondes d&apos;attente de la réponse d&apos;un préampli (10 par défaut)
  -v, --verbose   signale la progression de la liaison et le journal du
                  programme sur la sortie d&apos;erreur
  -h, --help      cette aide ; COMMANDE --help donne celle de la commande
  --version       affiche la version du programme
  --language L    parle la langue L (de, fr, ja, en, ...) au lieu de celle
                  du système

Code de sortie : 0 fait ; 1 ligne de commande erronée, ou pour diff : les
profils diffèrent ; 2 aucun préampli trouvé ; 3 fichier refusé ou illisible ;
4 liaison avec le préampli perdue en route ; 5 les réponses du préampli étaient
incomplètes, ou il n&apos;a pas gardé ce qui a été restauré.
</translation>
    </message>
    <message>
        <source>list the serial ports in scan order, and the one a
preamp answers on, with its model</source>
        <translation>liste les ports série dans l&apos;ordre de recherche,
et celui où un préampli répond, avec son modèle</translation>
    </message>
    <message>
        <source>show the preamp&apos;s model, options, active profile</source>
        <translation>montre le modèle, les options, le profil actif</translation>
    </message>
    <message>
        <source>read the profiles back and print them</source>
        <translation>relit les profils et les affiche</translation>
    </message>
    <message>
        <source>save the user (or factory) profile to FILE</source>
        <translation>enregistre le profil utilisateur (ou d&apos;usine)
dans FILE</translation>
    </message>
    <message>
        <source>load FILE into the preamp&apos;s user (or factory)
profile, then read it back to confirm it</source>
        <translation>charge FILE dans le profil utilisateur (ou
d&apos;usine), puis le relit pour le confirmer</translation>
    </message>
    <message>
        <source>print the profile file FILE as JSON</source>
        <translation>affiche le fichier de profil FILE en JSON</translation>
    </message>
    <message>
        <source>write the profile file OUT from a JSON profile</source>
        <translation>écrit le fichier de profil OUT d&apos;après un JSON</translation>
    </message>
    <message>
        <source>list the fields in which two profiles differ; A
and B are profile files, library names, or user
or factory of the preamp</source>
        <translation>liste les champs où deux profils diffèrent ; A et
B sont des fichiers de profil, des noms de la
bibliothèque, ou user ou factory du préampli</translation>
    </message>
    <message>
        <source>play the library&apos;s profile NAME on the preamp:
only the fields that differ are sent, nothing
is stored</source>
        <translation>essaie le profil NAME de la bibliothèque sur le
préampli : seuls les champs qui diffèrent sont
envoyés, rien n&apos;est enregistré</translation>
    </message>
    <message>
        <source>the window&apos;s profile library: list, add NAME,
show NAME, export NAME FILE, import FILE,
remove NAME</source>
        <translation>la bibliothèque de profils de la fenêtre : list,
add NAME, show NAME, export NAME FILE,
import FILE, remove NAME</translation>
    </message>
    <message>
        <source>the library&apos;s set lists: list, show NAME,
create NAME, rename NAME NEW, add NAME ENTRY,
move NAME FROM TO, remove NAME [N]</source>
        <translation>les setlists de la bibliothèque : list, show NAME,
create NAME, rename NAME NEW, add NAME ENTRY,
move NAME FROM TO, remove NAME [N]</translation>
    </message>
    <message>
        <source>what every store replaced: list, show N,
restore N, name N NAME</source>
        <translation>ce que chaque enregistrement a remplacé : list,
show N, restore N, name N NAME</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>c&apos;est un lien</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it exists</source>
        <translation>il existe</translation>
    </message>
</context>
<context>
    <name>FilterControls</name>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Q Factor</source>
        <translation>Facteur Q</translation>
    </message>
</context>
<context>
    <name>FilterType</name>
    <message>
        <source>Low Pass</source>
        <translation>Passe-bas</translation>
    </message>
    <message>
        <source>High Pass</source>
        <translation>Passe-haut</translation>
    </message>
    <message>
        <source>Band Pass</source>
        <translation>Passe-bande</translation>
    </message>
    <message>
        <source>Notch</source>
        <extracomment>a filter that cuts one narrow band (to tame a feedback frequency)</extracomment>
        <translation>Coupe-bande (notch)</translation>
    </message>
    <message>
        <source>Parametric EQ</source>
        <translation>EQ paramétrique</translation>
    </message>
    <message>
        <source>Low Shelf</source>
        <translation>Plateau graves</translation>
    </message>
    <message>
        <source>High Shelf</source>
        <translation>Plateau aigus</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Inutilisé</translation>
    </message>
</context>
<context>
    <name>LinuxDriverInstaller</name>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 cannot be looked at</source>
        <translation>%1 ne peut être examiné</translation>
    </message>
    <message>
        <source>%1 can be changed by users other than root</source>
        <translation>%1 peut être modifié par d&apos;autres utilisateurs que root</translation>
    </message>
    <message>
        <source>Added %1 to the group %2 that may use serial ports. This takes effect for programs started after the next login.</source>
        <translation>%1 a été ajouté au groupe %2, qui peut utiliser les ports série. Cela vaut pour les programmes lancés après la prochaine connexion.</translation>
    </message>
    <message>
        <source>Not run as root, because %1. Install the program from its package, or ask the administrator to add you to the group %2.</source>
        <translation>Non exécuté en root, car %1. Installez le programme depuis son paquet, ou demandez à l&apos;administrateur de vous ajouter au groupe %2.</translation>
    </message>
    <message>
        <source>%1 is in the group %2 that may use serial ports. This takes effect for programs started after the next login.</source>
        <translation>%1 est dans le groupe %2, qui peut utiliser les ports série. Cela vaut pour les programmes lancés après la prochaine connexion.</translation>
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
        <translation>%1 : rien à montrer.</translation>
    </message>
    <message>
        <source>%1: flat at %2.</source>
        <translation>%1 : plat à %2.</translation>
    </message>
    <message>
        <source>%1: %2 at %3, %4 at %5, highest %6 at %7, lowest %8 at %9.</source>
        <translation>%1 : %2 à %3, %4 à %5, maximum %6 à %7, minimum %8 à %9.</translation>
    </message>
</context>
<context>
    <name>PortAccessNote</name>
    <message>
        <source>Permission denied on %1: click &quot;Install/Update USB Driver&quot; below.</source>
        <translation>Permission refusée sur %1 : cliquez sur « Installer/mettre à jour le pilote USB » ci-dessous.</translation>
    </message>
    <message>
        <source>Permission denied on %1: click &quot;Install/Update USB Driver&quot; below, or join the group %2.</source>
        <translation>Permission refusée sur %1 : cliquez sur « Installer/mettre à jour le pilote USB » ci-dessous, ou rejoignez le groupe %2.</translation>
    </message>
    <message>
        <source>%1 is locked by a program that has ended: remove %2 (as root) to reach the preamp from here.</source>
        <translation>%1 est verrouillé par un programme terminé : supprimez %2 (en root) pour atteindre le préampli d&apos;ici.</translation>
    </message>
    <message>
        <source>%1 is in use by another program (%2, process %3): close it to reach the preamp from here.</source>
        <translation>%1 est utilisé par un autre programme (%2, processus %3) : fermez-le pour atteindre le préampli d&apos;ici.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close it to reach the preamp from here.</source>
        <translation>%1 est utilisé par un autre programme : fermez-le pour atteindre le préampli d&apos;ici.</translation>
    </message>
</context>
<context>
    <name>ProfileCompare</name>
    <message>
        <source>Bridge</source>
        <translation>Chevalet</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Bridge+Face</source>
        <translation>Chevalet+Table</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Graves</translation>
    </message>
    <message>
        <source>Midrange</source>
        <translation>Médiums</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Aigus</translation>
    </message>
    <message>
        <source>Output EQ</source>
        <translation>EQ de sortie</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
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
        <translation>Volume centre</translation>
    </message>
    <message>
        <source>Input Xover</source>
        <translation>Séparation d&apos;entrée</translation>
    </message>
    <message>
        <source>Bass to Midrange Xover</source>
        <translation>Séparation graves/médiums</translation>
    </message>
    <message>
        <source>Midrange to Treble Xover</source>
        <translation>Séparation médiums/aigus</translation>
    </message>
    <message>
        <source>Xover %1</source>
        <translation>Séparation %1</translation>
    </message>
    <message>
        <source>Filter %1</source>
        <translation>Filtre %1</translation>
    </message>
    <message>
        <source>Anti-Clockwise</source>
        <translation>Tout à gauche</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Tout à droite</translation>
    </message>
    <message>
        <source>Knob Step %1</source>
        <translation>Cran %1 du bouton</translation>
    </message>
    <message>
        <source>two-way</source>
        <translation>deux voies</translation>
    </message>
    <message>
        <source>three-way</source>
        <translation>trois voies</translation>
    </message>
    <message>
        <source>unknown model</source>
        <translation>modèle inconnu</translation>
    </message>
</context>
<context>
    <name>ProfileJsonReader</name>
    <message>
        <source>an object {...} is needed</source>
        <translation>un objet {...} est attendu</translation>
    </message>
    <message>
        <source>no such field</source>
        <translation>ce champ n&apos;existe pas</translation>
    </message>
    <message>
        <source>a list [...] is needed</source>
        <translation>une liste [...] est attendue</translation>
    </message>
    <message>
        <source>a list of %1 entries is needed, not %2</source>
        <translation>une liste de %1 éléments est attendue, et non de %2</translation>
    </message>
    <message>
        <source>a text of %1 hex digits is needed</source>
        <translation>un texte de %1 chiffres hexadécimaux est attendu</translation>
    </message>
    <message>
        <source>missing (the list is too short)</source>
        <translation>manquant (la liste est trop courte)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manquant</translation>
    </message>
    <message>
        <source>a number is needed</source>
        <translation>un nombre est attendu</translation>
    </message>
    <message>
        <source>a whole number from 0 to %1 is needed</source>
        <translation>un nombre entier de 0 à %1 est attendu</translation>
    </message>
    <message>
        <source>a text of at most %1 characters, each of code 0 to 255, is needed</source>
        <translation>un texte d&apos;au plus %1 caractères, chacun de code 0 à 255, est attendu</translation>
    </message>
    <message>
        <source>one of &quot;Low Pass&quot;, &quot;High Pass&quot;, &quot;Band Pass&quot;, &quot;Notch&quot;, &quot;Parametric EQ&quot;, &quot;Low Shelf&quot;, &quot;High Shelf&quot; or &quot;Not Used&quot; is needed</source>
        <extracomment>The quoted names are the file&apos;s own words: they stay in English.</extracomment>
        <translation>l&apos;un des noms &quot;Low Pass&quot;, &quot;High Pass&quot;, &quot;Band Pass&quot;, &quot;Notch&quot;, &quot;Parametric EQ&quot;, &quot;Low Shelf&quot;, &quot;High Shelf&quot; ou &quot;Not Used&quot; est attendu</translation>
    </message>
    <message>
        <source>does not match type %1 (%2)</source>
        <translation>ne correspond pas au type %1 (%2)</translation>
    </message>
    <message>
        <source>does not match type %1</source>
        <translation>ne correspond pas au type %1</translation>
    </message>
    <message>
        <source>%1 is no filter type: 0 (Low Pass) to 7 (Not Used), or with &quot;typeName&quot;: &quot;%2&quot; a code the preamp does not know</source>
        <extracomment>&quot;typeName&quot;, &quot;unknown&quot; and the names of the types are the file&apos;s own words: they stay in English.</extracomment>
        <translation>%1 n&apos;est pas un type de filtre : 0 (Low Pass) à 7 (Not Used), ou avec &quot;typeName&quot;: &quot;%2&quot; un code que le préampli ne connaît pas</translation>
    </message>
    <message>
        <source>a text is needed</source>
        <translation>un texte est attendu</translation>
    </message>
    <message>
        <source>without &quot;bytes&quot;, the state must be &quot;user&quot;, &quot;factory&quot; or &quot;unsigned&quot;</source>
        <extracomment>&quot;bytes&quot;, &quot;user&quot;, &quot;factory&quot; and &quot;unsigned&quot; are the file&apos;s own words: they stay in English.</extracomment>
        <translation>sans &quot;bytes&quot;, l&apos;état doit être &quot;user&quot;, &quot;factory&quot; ou &quot;unsigned&quot;</translation>
    </message>
    <message>
        <source>given twice; each field must be given once</source>
        <translation>donné deux fois ; chaque champ ne doit figurer qu&apos;une fois</translation>
    </message>
    <message>
        <source>not JSON: %1 at character %2</source>
        <extracomment>%1 is the JSON reader&apos;s own reason, %2 a position in the file.</extracomment>
        <translation>pas du JSON : %1 au caractère %2</translation>
    </message>
    <message>
        <source>a profile must be a JSON object {...}</source>
        <translation>un profil doit être un objet JSON {...}</translation>
    </message>
</context>
<context>
    <name>ProfileLibrary</name>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 ne peut être lu : %2.</translation>
    </message>
    <message>
        <source>%1 is a folder; nothing was written.</source>
        <translation>%1 est un dossier ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 is not a regular file; nothing was written.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 is a link; the library does not write through links.</source>
        <translation>%1 est un lien ; la bibliothèque n&apos;écrit pas à travers les liens.</translation>
    </message>
    <message>
        <source>The library already has a file %1.</source>
        <translation>La bibliothèque a déjà un fichier %1.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 ne peut être écrit : %2.</translation>
    </message>
    <message>
        <source>Not a profile file: longer than a profile.</source>
        <translation>Pas un fichier de profil : plus long qu&apos;un profil.</translation>
    </message>
    <message>
        <source>Not a profile file: no preamp model %1.</source>
        <translation>Pas un fichier de profil : pas de modèle de préampli %1.</translation>
    </message>
    <message>
        <source>Damaged: the file is cut off (%1 of %2 bytes).</source>
        <translation>Abîmé : le fichier est tronqué (%1 octets sur %2).</translation>
    </message>
    <message>
        <source>Damaged: it holds a value that is not a number.</source>
        <translation>Abîmé : il contient une valeur qui n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>Damaged: its values no longer match its signature.</source>
        <translation>Abîmé : ses valeurs ne correspondent plus à sa signature.</translation>
    </message>
    <message>
        <source>Its notes file is damaged: %1</source>
        <translation>Son fichier de notes est abîmé : %1</translation>
    </message>
    <message>
        <source>The library folder %1 cannot be read: %2.</source>
        <translation>Le dossier de la bibliothèque %1 ne peut être lu : %2.</translation>
    </message>
    <message>
        <source>Its file name is not UTF-8 text: rename the file to use it.</source>
        <translation>Son nom de fichier n&apos;est pas du texte UTF-8 : renommez le fichier pour l&apos;utiliser.</translation>
    </message>
    <message>
        <source>The library has no profile named &quot;%1&quot;.</source>
        <translation>La bibliothèque n&apos;a pas de profil nommé « %1 ».</translation>
    </message>
    <message>
        <source>A profile needs a name.</source>
        <translation>Un profil demande un nom.</translation>
    </message>
    <message>
        <source>The library already has a profile named &quot;%1&quot;.</source>
        <translation>La bibliothèque a déjà un profil nommé « %1 ».</translation>
    </message>
    <message>
        <source>The library folder %1 cannot be created.</source>
        <translation>Le dossier de la bibliothèque %1 ne peut être créé.</translation>
    </message>
    <message>
        <source>The profile holds a value that is not a number; it is not stored.</source>
        <translation>Le profil contient une valeur qui n&apos;est pas un nombre ; il n&apos;est pas rangé.</translation>
    </message>
    <message>
        <source>%1 is not imported. %2</source>
        <translation>%1 n&apos;est pas importé. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed: %2.</source>
        <translation>« %1 » ne peut être renommé : %2.</translation>
    </message>
    <message>
        <source>the trash folder %1 cannot be made</source>
        <translation>le dossier de corbeille %1 ne peut être créé</translation>
    </message>
    <message>
        <source>the trash is on another disk</source>
        <translation>la corbeille est sur un autre disque</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut être écrit : %2</translation>
    </message>
    <message>
        <source>the trash has no free name for %1</source>
        <translation>la corbeille n&apos;a pas de nom libre pour %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be deleted.</source>
        <translation>« %1 » ne peut être supprimé.</translation>
    </message>
</context>
<context>
    <name>ProfileOps</name>
    <message>
        <source>Sorry. Cannot load that.</source>
        <translation>Désolé. Impossible de charger cela.</translation>
    </message>
    <message>
        <source>File does not hold valid info.</source>
        <translation>Le fichier ne contient pas de données valides.</translation>
    </message>
    <message>
        <source>File is not marked for Factory profile</source>
        <translation>Le fichier n&apos;est pas marqué comme profil d&apos;usine</translation>
    </message>
</context>
<context>
    <name>PutBack</name>
    <message>
        <source>No preamp is connected.</source>
        <translation>Aucun préampli n&apos;est connecté.</translation>
    </message>
    <message>
        <source>The snapshot was not taken as a profile.</source>
        <translation>L&apos;instantané n&apos;a pas été pris comme profil.</translation>
    </message>
    <message>
        <source>Not stored in the preamp</source>
        <translation>Non enregistré dans le préampli</translation>
    </message>
    <message>
        <source>Stored in the preamp</source>
        <translation>Enregistré dans le préampli</translation>
    </message>
    <message>
        <source>The preamp holds otherwise: %1</source>
        <translation>Le préampli tient autre chose : %1</translation>
    </message>
    <message>
        <source>The preamp went away before it confirmed the store</source>
        <translation>Le préampli a disparu avant de confirmer l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>SetLists</name>
    <message>
        <source>The set list %1 has no song %2; it has %3.</source>
        <translation>La setlist %1 n&apos;a pas de morceau %2 ; elle en a %3.</translation>
    </message>
    <message>
        <source>The set lists&apos; folder %1 cannot be read.</source>
        <translation>Le dossier des setlists %1 ne peut être lu.</translation>
    </message>
    <message>
        <source>There is no set list %1.</source>
        <translation>Il n&apos;y a pas de setlist %1.</translation>
    </message>
    <message>
        <source>The set list %1 cannot be read: %2.</source>
        <translation>La setlist %1 ne peut être lue : %2.</translation>
    </message>
    <message>
        <source>The set list %1 is damaged: it is too big.</source>
        <translation>La setlist %1 est abîmée : elle est trop grande.</translation>
    </message>
    <message>
        <source>The set list %1 is damaged: %2</source>
        <translation>La setlist %1 est abîmée : %2</translation>
    </message>
    <message>
        <source>it is not a set list file.</source>
        <translation>ce n&apos;est pas un fichier de setlist.</translation>
    </message>
    <message>
        <source>it was written by another version of the program.</source>
        <translation>elle a été écrite par une autre version du programme.</translation>
    </message>
    <message>
        <source>its name or its songs are missing.</source>
        <translation>son nom ou ses morceaux manquent.</translation>
    </message>
    <message>
        <source>song %1 is not a library entry&apos;s name.</source>
        <translation>le morceau %1 n&apos;est pas le nom d&apos;une entrée de la bibliothèque.</translation>
    </message>
    <message>
        <source>A set list needs a name.</source>
        <translation>Une setlist demande un nom.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Le dossier %1 ne peut être créé.</translation>
    </message>
    <message>
        <source>There is a set list %1 already.</source>
        <translation>Il y a déjà une setlist %1.</translation>
    </message>
    <message>
        <source>The set list %1 cannot be removed.</source>
        <translation>La setlist %1 ne peut être retirée.</translation>
    </message>
    <message>
        <source>A song can go at places 1 to %1 of the set list %2.</source>
        <translation>Un morceau peut aller aux places 1 à %1 de la setlist %2.</translation>
    </message>
    <message>
        <source>not in the library</source>
        <translation>pas dans la bibliothèque</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>abîmé</translation>
    </message>
</context>
<context>
    <name>SliderAccess</name>
    <message>
        <source>, beyond the slider</source>
        <translation>, au-delà du curseur</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Mixed Peak: %1</source>
        <translation>Crête mixage : %1</translation>
    </message>
    <message>
        <source>Output Peak: %1</source>
        <translation>Crête sortie : %1</translation>
    </message>
    <message>
        <source>Audio Processing Peak Usage: %1</source>
        <translation>Charge max. traitement audio : %1</translation>
    </message>
    <message>
        <source>Audio Memory Block Peak: %1</source>
        <translation>Blocs mémoire audio max. : %1</translation>
    </message>
    <message>
        <source>Battery: %1</source>
        <translation>Pile : %1</translation>
    </message>
</context>
<context>
    <name>StoreGuard</name>
    <message>
        <source>factory</source>
        <translation>d&apos;usine</translation>
    </message>
    <message>
        <source>user</source>
        <translation>utilisateur</translation>
    </message>
    <message>
        <source>Not stored: what the preamp holds in its %1 profile is not known, because its profiles have not been read back whole since it was connected.</source>
        <translation>Non enregistré : on ne sait pas ce que le préampli tient dans son profil %1, car ses profils n&apos;ont pas été relus en entier depuis sa connexion.</translation>
    </message>
    <message>
        <source>Not stored: what the preamp holds in its %1 profile cannot be kept, because it holds a value that is not a number.</source>
        <translation>Non enregistré : ce que le préampli tient dans son profil %1 ne peut être gardé, car il contient une valeur qui n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>Not stored: what the preamp held could not be kept first. %1</source>
        <translation>Non enregistré : ce que le préampli avait n&apos;a pu être gardé d&apos;abord. %1</translation>
    </message>
    <message>
        <source>Not stored: what the preamp holds in its %1 profile could not be read back first: %2.</source>
        <translation>Non enregistré : ce que le préampli tient dans son profil %1 n&apos;a pas pu être relu d&apos;abord : %2.</translation>
    </message>
    <message>
        <source>its answers were cut short or out of range</source>
        <translation>ses réponses ont été coupées ou hors plage</translation>
    </message>
    <message>
        <source>The preamp&apos;s stored factory profile is as it was.</source>
        <translation>Le profil d&apos;usine enregistré du préampli est tel qu&apos;avant.</translation>
    </message>
    <message>
        <source>The preamp plays the settings sent, but its stored user profile is as it was.</source>
        <translation>Le préampli joue les réglages envoyés, mais son profil utilisateur enregistré est tel qu&apos;avant.</translation>
    </message>
</context>
<context>
    <name>StoreHistory</name>
    <message>
        <source>%1 is a link; the history does not write through links.</source>
        <translation>%1 est un lien ; l&apos;historique n&apos;écrit pas à travers les liens.</translation>
    </message>
    <message>
        <source>%1 is in the way of the history.</source>
        <translation>%1 gêne l&apos;historique.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 ne peut être écrit : %2.</translation>
    </message>
    <message>
        <source>The history folder %1 cannot be read: %2.</source>
        <translation>Le dossier d&apos;historique %1 ne peut être lu : %2.</translation>
    </message>
    <message>
        <source>The history folder %1 cannot be made.</source>
        <translation>Le dossier d&apos;historique %1 ne peut être créé.</translation>
    </message>
    <message>
        <source>The history has no free file name.</source>
        <translation>L&apos;historique n&apos;a plus de nom de fichier libre.</translation>
    </message>
    <message>
        <source>What the preamp held in its %1 profile before %2 (%3).</source>
        <translation>Ce que le préampli avait dans son profil %1 avant %2 (%3).</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>d&apos;usine</translation>
    </message>
    <message>
        <source>user</source>
        <translation>utilisateur</translation>
    </message>
</context>
<context>
    <name>hpm::ApplyCheck</name>
    <message>
        <source>Stored in the preamp</source>
        <translation>Enregistré dans le préampli</translation>
    </message>
    <message>
        <source>Not stored in the preamp</source>
        <translation>Non enregistré dans le préampli</translation>
    </message>
    <message>
        <source>%1: applied %2, preamp %3</source>
        <translation>%1 : appliqué %2, préampli %3</translation>
    </message>
    <message>
        <source>%1: applied %2, the preamp holds %3</source>
        <translation>%1 : appliqué %2, le préampli tient %3</translation>
    </message>
    <message>
        <source>the preamp refused to save (it answered “%1”)</source>
        <translation>le préampli a refusé d&apos;enregistrer (il a répondu « %1 »)</translation>
    </message>
    <message>
        <source>the preamp did not answer the save</source>
        <translation>le préampli n&apos;a pas répondu à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Not confirmed by the preamp (no answer for %1)</source>
        <translation>Non confirmé par le préampli (pas de réponse pour %1)</translation>
    </message>
    <message>
        <source>Not confirmed by the preamp (%1)</source>
        <translation>Non confirmé par le préampli (%1)</translation>
    </message>
    <message>
        <source>Differs in the preamp: </source>
        <translation>Diffère dans le préampli : </translation>
    </message>
</context>
<context>
    <name>hpm::BatteryGauge</name>
    <message>
        <source>not reported</source>
        <translation>non signalé</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>%1, low</source>
        <translation>%1, faible</translation>
    </message>
</context>
<context>
    <name>hpm::CurveEditor</name>
    <message>
        <source>EQ Curve Controls</source>
        <translation>Courbe d&apos;EQ</translation>
    </message>
    <message>
        <source>Filter Type</source>
        <translation>Type de filtre</translation>
    </message>
    <message>
        <source>Filter type</source>
        <translation>Type de filtre</translation>
    </message>
    <message>
        <source>Anti-Clockwise Parameters</source>
        <translation>Réglages tout à gauche</translation>
    </message>
    <message>
        <source>Clockwise Parameters</source>
        <translation>Réglages tout à droite</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Q Factor</source>
        <translation>Facteur Q</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Anti-Clockwise %1</source>
        <translation>Tout à gauche %1</translation>
    </message>
    <message>
        <source>Clockwise %1</source>
        <translation>Tout à droite %1</translation>
    </message>
    <message>
        <source>Anti-clockwise</source>
        <translation>Tout à gauche</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Tout à droite</translation>
    </message>
</context>
<context>
    <name>hpm::DbScale</name>
    <message>
        <source>Level scale</source>
        <translation>Échelle de niveau</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
</context>
<context>
    <name>hpm::DecibelSlider</name>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>%1 is held, beyond this slider&apos;s range of %2 to %3: the slider stands at its nearest end. Moving the slider replaces the value.</source>
        <translation>%1 est tenu, hors de la plage de %2 à %3 de ce curseur : le curseur est à son extrémité la plus proche. Déplacer le curseur remplace la valeur.</translation>
    </message>
    <message>
        <source>%1 is held, between this slider&apos;s steps of %2: the slider stands at the nearest step. Moving the slider replaces the value.</source>
        <translation>%1 est tenu, entre les pas de %2 de ce curseur : le curseur est au pas le plus proche. Déplacer le curseur remplace la valeur.</translation>
    </message>
    <message>
        <source>%1, lowest</source>
        <translation>%1, le plus bas</translation>
    </message>
    <message>
        <source>%1, highest</source>
        <translation>%1, le plus haut</translation>
    </message>
</context>
<context>
    <name>hpm::DriverInstallFlow</name>
    <message>
        <source>USB Serial driver, ignore warnings please.</source>
        <translation>Pilote série USB, ignorez les avertissements svp.</translation>
    </message>
    <message>
        <source>Brief install will commence when you hit OK</source>
        <translation>Une brève installation commencera quand vous cliquerez sur OK</translation>
    </message>
    <message>
        <source>USB Serial driver information install appears to have failed.</source>
        <translation>L&apos;installation du pilote série USB semble avoir échoué.</translation>
    </message>
    <message>
        <source>Ignore this if preamp connects successfully</source>
        <translation>Ignorez ceci si le préampli se connecte</translation>
    </message>
</context>
<context>
    <name>hpm::EditHistory</name>
    <message>
        <source>Filter Type</source>
        <translation>Type de filtre</translation>
    </message>
</context>
<context>
    <name>hpm::EditorDialog</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Utilisateur</translation>
    </message>
    <message>
        <source>&amp;Factory</source>
        <translation>U&amp;sine</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo the last change on the Edit tab (Ctrl+Z)</source>
        <translation>Annuler la dernière modification de l&apos;onglet Modifier (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z or Ctrl+Y)</source>
        <translation>Rétablir (Ctrl+Maj+Z ou Ctrl+Y)</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Changed since Apply</source>
        <translation>Modifié depuis Appliquer</translation>
    </message>
    <message>
        <source>Checking with the preamp…</source>
        <translation>Vérification avec le préampli…</translation>
    </message>
    <message>
        <source>%1 as a bandwidth</source>
        <translation>%1 en largeur de bande</translation>
    </message>
    <message>
        <source>Level %1 Minimum</source>
        <translation>Niveau %1 minimum</translation>
    </message>
    <message>
        <source>Level %1 Maximum</source>
        <translation>Niveau %1 maximum</translation>
    </message>
    <message>
        <source>Filter Type</source>
        <translation>Type de filtre</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Q Factor</source>
        <translation>Facteur Q</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Filter %1 at knob position %2: %3</source>
        <translation>Filtre %1 à la position %2 du bouton : %3</translation>
    </message>
    <message>
        <source>Crossover %1 Frequency</source>
        <translation>Séparation %1 fréquence</translation>
    </message>
    <message>
        <source>Crossover %1 Q</source>
        <translation>Séparation %1 Q</translation>
    </message>
    <message>
        <source>Virtual Centre</source>
        <translation>Centre virtuel</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>BW…</source>
        <extracomment>short for bandwidth, on a small button beside a Q box</extracomment>
        <translation>LB…</translation>
    </message>
    <message>
        <source>Enter this Q as a bandwidth in octaves</source>
        <translation>Saisir ce Q comme une largeur de bande en octaves</translation>
    </message>
</context>
<context>
    <name>hpm::InfoFrame</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Mixed Peak: -(infinity)dB</source>
        <translation>Crête mixage : -(infini)dB</translation>
    </message>
    <message>
        <source>Output Peak: -(infinity)dB</source>
        <translation>Crête sortie : -(infini)dB</translation>
    </message>
    <message>
        <source>Batttery: nV</source>
        <translation>Pile : nV</translation>
    </message>
    <message>
        <source>Audio Processing Peak Usage: x%</source>
        <translation>Charge max. traitement audio : x%</translation>
    </message>
    <message>
        <source>Audio Memory Block Peak: n</source>
        <translation>Blocs mémoire audio max. : n</translation>
    </message>
</context>
<context>
    <name>hpm::LevelMeter</name>
    <message>
        <source>no signal</source>
        <translation>pas de signal</translation>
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
        <translation>État en direct</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Mixage</translation>
    </message>
    <message>
        <source>Mixed peak level</source>
        <translation>Niveau crête du mixage</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Output peak level</source>
        <translation>Niveau crête de sortie</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Pile</translation>
    </message>
    <message>
        <source>Battery voltage</source>
        <translation>Tension de la pile</translation>
    </message>
    <message>
        <source>%1; %2; %3</source>
        <translation>%1 ; %2 ; %3</translation>
    </message>
</context>
<context>
    <name>hpm::LibraryWindow</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Guitar:</source>
        <translation>&amp;Guitare :</translation>
    </message>
    <message>
        <source>N&amp;otes:</source>
        <translation>N&amp;otes :</translation>
    </message>
    <message>
        <source>Profile Library</source>
        <translation>Bibliothèque de profils</translation>
    </message>
    <message>
        <source>Preamp profiles (*.pmprf)</source>
        <translation>Profils de préampli (*.pmprf)</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Exporter le profil</translation>
    </message>
    <message>
        <source>Import Profiles</source>
        <translation>Importer des profils</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Chercher :</translation>
    </message>
    <message>
        <source>Search the library</source>
        <translation>Chercher dans la bibliothèque</translation>
    </message>
    <message>
        <source>Library profiles</source>
        <translation>Profils de la bibliothèque</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Guitare</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>&amp;Add Preamp Profile…</source>
        <translation>&amp;Ajouter le profil du préampli…</translation>
    </message>
    <message>
        <source>Add &amp;Factory Profile…</source>
        <translation>Ajouter le profil d&apos;&amp;usine…</translation>
    </message>
    <message>
        <source>&amp;Import Files…</source>
        <translation>&amp;Importer des fichiers…</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>Re&amp;nommer…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Response curves</source>
        <translation>Courbes de réponse</translation>
    </message>
    <message>
        <source>&amp;Mix</source>
        <translation>&amp;Mixage</translation>
    </message>
    <message>
        <source>Mix response</source>
        <translation>Réponse du mixage</translation>
    </message>
    <message>
        <source>T&amp;one</source>
        <translation>&amp;Tonalité</translation>
    </message>
    <message>
        <source>Tone response</source>
        <translation>Réponse de la tonalité</translation>
    </message>
    <message>
        <source>EQ C&amp;urve</source>
        <translation>Co&amp;urbe d&apos;EQ</translation>
    </message>
    <message>
        <source>EQ curve response</source>
        <translation>Réponse de la courbe d&apos;EQ</translation>
    </message>
    <message>
        <source>&amp;Values:</source>
        <translation>&amp;Valeurs :</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Compare &amp;with:</source>
        <translation>Comparer a&amp;vec :</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Comparer avec</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Comparer</translation>
    </message>
    <message>
        <source>&amp;Try on the Preamp</source>
        <translation>&amp;Essayer sur le préampli</translation>
    </message>
    <message>
        <source>Store history</source>
        <translation>Historique des enregistrements</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Replaced by</source>
        <translation>Remplacé par</translation>
    </message>
    <message>
        <source>&amp;Put Back</source>
        <translation>&amp;Remettre</translation>
    </message>
    <message>
        <source>Store this snapshot in the preamp again; what the preamp holds now is kept in the history first</source>
        <translation>Réenregistrer cet instantané dans le préampli ; ce qu&apos;il tient maintenant est d&apos;abord gardé dans l&apos;historique</translation>
    </message>
    <message>
        <source>Name as &amp;Entry…</source>
        <translation>Nommer comme &amp;entrée…</translation>
    </message>
    <message>
        <source>Keep this snapshot as a library profile of its own</source>
        <translation>Garder cet instantané comme profil à part de la bibliothèque</translation>
    </message>
    <message>
        <source>Library or history</source>
        <translation>Bibliothèque ou historique</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Bibliothèque</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Garder</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Re&amp;tour</translation>
    </message>
    <message>
        <source>A/B (F&amp;5)</source>
        <translation>A/B (F&amp;5)</translation>
    </message>
    <message>
        <source>Store the tried profile as the preamp&apos;s user profile</source>
        <translation>Enregistrer le profil essayé comme profil utilisateur du préampli</translation>
    </message>
    <message>
        <source>Play the stored user profile again and end trying</source>
        <translation>Rejouer le profil utilisateur enregistré et finir l&apos;essai</translation>
    </message>
    <message>
        <source>Switch between the tried and the stored profile (F5)</source>
        <translation>Basculer entre le profil essayé et le profil enregistré (F5)</translation>
    </message>
    <message>
        <source>Library message</source>
        <translation>Message de la bibliothèque</translation>
    </message>
    <message>
        <source>The preamp went away while &quot;%1&quot; was being stored: until it is switched off it may play part of it, and it has kept either its previous user profile or all of &quot;%1&quot;.</source>
        <translation>Le préampli a disparu pendant l&apos;enregistrement de « %1 » : jusqu&apos;à ce qu&apos;il soit éteint il peut en jouer une partie, et il a gardé soit son ancien profil utilisateur, soit tout « %1 ».</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>abîmé</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>not a profile</source>
        <translation>pas un profil</translation>
    </message>
    <message>
        <source>%1 (file %2)</source>
        <translation>%1 (fichier %2)</translation>
    </message>
    <message>
        <source>%1 (other model)</source>
        <translation>%1 (autre modèle)</translation>
    </message>
    <message>
        <source>The library is empty. Add the preamp&apos;s profile or import profile files.</source>
        <translation>La bibliothèque est vide. Ajoutez le profil du préampli ou importez des fichiers de profil.</translation>
    </message>
    <message>
        <source>No profile selected.</source>
        <translation>Aucun profil sélectionné.</translation>
    </message>
    <message>
        <source>A profile for the %1 model; this preamp is %2.</source>
        <translation>Un profil pour le modèle %1 ; ce préampli est %2.</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Notes : %1</translation>
    </message>
    <message>
        <source>Bridge, clockwise</source>
        <translation>Chevalet, tout à droite</translation>
    </message>
    <message>
        <source>Face, clockwise</source>
        <translation>Table, tout à droite</translation>
    </message>
    <message>
        <source>All at max</source>
        <translation>Tout au maximum</translation>
    </message>
    <message>
        <source>All at min</source>
        <translation>Tout au minimum</translation>
    </message>
    <message>
        <source>Anti-clockwise</source>
        <translation>Tout à gauche</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Tout à droite</translation>
    </message>
    <message>
        <source>The preamp&apos;s user profile</source>
        <translation>Le profil utilisateur du préampli</translation>
    </message>
    <message>
        <source>The preamp&apos;s factory profile</source>
        <translation>Le profil d&apos;usine du préampli</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Usine</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>No store has replaced anything yet. Before every store, what the preamp held is kept here.</source>
        <translation>Aucun enregistrement n&apos;a encore rien remplacé. Avant chaque enregistrement, ce que le préampli avait est gardé ici.</translation>
    </message>
    <message>
        <source>No snapshot selected.</source>
        <translation>Aucun instantané sélectionné.</translation>
    </message>
    <message>
        <source>What the %1 profile held before %2, %3</source>
        <translation>Ce que le profil %1 avait avant %2, %3</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>d&apos;usine</translation>
    </message>
    <message>
        <source>user</source>
        <translation>utilisateur</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Remettre</translation>
    </message>
    <message>
        <source>Store the %1 profile as it was before %2 (%3)? What the preamp holds now is kept in the history first.</source>
        <translation>Enregistrer le profil %1 tel qu&apos;il était avant %2 (%3) ? Ce que le préampli tient maintenant est d&apos;abord gardé dans l&apos;historique.</translation>
    </message>
    <message>
        <source>Putting back the %1 profile of %2…</source>
        <translation>Remise du profil %1 de %2…</translation>
    </message>
    <message>
        <source>Name the Snapshot</source>
        <translation>Nommer l&apos;instantané</translation>
    </message>
    <message>
        <source>&quot;%1&quot; added to the library.</source>
        <translation>« %1 » ajouté à la bibliothèque.</translation>
    </message>
    <message>
        <source>Switch the preamp to its user profile first</source>
        <translation>Passez d&apos;abord le préampli sur son profil utilisateur</translation>
    </message>
    <message>
        <source>Add the Factory Profile</source>
        <translation>Ajouter le profil d&apos;usine</translation>
    </message>
    <message>
        <source>Add the Preamp&apos;s Profile</source>
        <translation>Ajouter le profil du préampli</translation>
    </message>
    <message>
        <source>Imported: %1.</source>
        <translation>Importé : %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exported to %2.</source>
        <translation>« %1 » exporté vers %2.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; changed.</source>
        <translation>« %1 » modifié.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>« %1 » s&apos;appelle maintenant « %2 ».</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from the library?</source>
        <translation>Supprimer « %1 » de la bibliothèque ?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; moved to the trash (%2).</source>
        <translation>« %1 » mis à la corbeille (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; deleted: the trash could not take it (%2).</source>
        <translation>« %1 » supprimé : la corbeille n&apos;a pu le prendre (%2).</translation>
    </message>
    <message>
        <source>the snapshot of %1</source>
        <translation>l&apos;instantané du %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and %2 sound the same.</source>
        <translation>« %1 » et %2 sonnent pareil.</translation>
    </message>
    <message>
        <source>Model %1 → %2</source>
        <translation>Modèle %1 → %2</translation>
    </message>
    <message>
        <source>Solid: &quot;%1&quot;; dashed: %2.</source>
        <translation>Plein : « %1 » ; pointillé : %2.</translation>
    </message>
    <message>
        <source>Other Model</source>
        <translation>Autre modèle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a profile for the %2 model; this preamp is %3. Its bridge+face and microphone settings are left as the preamp has them. %4 it anyway?</source>
        <translation>« %1 » est un profil pour le modèle %2 ; ce préampli est %3. Ses réglages chevalet+table et micro restent tels que le préampli les a. %4 quand même ?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the library.</source>
        <translation>« %1 » n&apos;est plus dans la bibliothèque.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; changed in the library; it is shown as it is now.</source>
        <translation>« %1 » a changé dans la bibliothèque ; il est montré tel qu&apos;il est maintenant.</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Essayer</translation>
    </message>
    <message>
        <source>Trying &quot;%1&quot; (A). The stored profile is unchanged.</source>
        <translation>Essai de « %1 » (A). Le profil enregistré est inchangé.</translation>
    </message>
    <message>
        <source>Playing the stored profile (B) while trying &quot;%1&quot;.</source>
        <translation>Le profil enregistré (B) joue pendant l&apos;essai de « %1 ».</translation>
    </message>
    <message>
        <source>The preamp cannot try a profile now.</source>
        <translation>Le préampli ne peut pas essayer de profil maintenant.</translation>
    </message>
    <message>
        <source>Trying &quot;%1&quot; ended so that the editor shows what the preamp plays: the stored user profile.</source>
        <translation>L&apos;essai de « %1 » a pris fin pour que l&apos;éditeur montre ce que joue le préampli : le profil utilisateur enregistré.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not stored.</source>
        <translation>« %1 » n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>Set list:</source>
        <translation>Setlist :</translation>
    </message>
    <message>
        <source>Set list</source>
        <translation>Setlist</translation>
    </message>
    <message>
        <source>On Sta&amp;ge…</source>
        <translation>Sur &amp;scène…</translation>
    </message>
    <message>
        <source>Show the set list full screen and switch its songs with a pedal or the keyboard; nothing is stored</source>
        <translation>Afficher la setlist en plein écran et changer de morceau avec une pédale ou le clavier ; rien n&apos;est enregistré</translation>
    </message>
    <message>
        <source>No set list yet: harlowe-preamp setlist create makes one</source>
        <translation>Pas encore de setlist : harlowe-preamp setlist create en crée une</translation>
    </message>
    <message numerus="yes">
        <source>%n field differs, &quot;%1&quot; → %2:</source>
        <translation>
            <numerusform>%n champ diffère, « %1 » → %2 :</numerusform>
            <numerusform>%n champs diffèrent, « %1 » → %2 :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields differ, &quot;%1&quot; → %2:</source>
        <translation>
            <numerusform>%n champ diffère, « %1 » → %2 :</numerusform>
            <numerusform>%n champs diffèrent, « %1 » → %2 :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change sent; nothing is stored until Keep.</source>
        <translation>
            <numerusform>%n modification envoyée ; rien n&apos;est enregistré avant Garder.</numerusform>
            <numerusform>%n modifications envoyées ; rien n&apos;est enregistré avant Garder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes sent; nothing is stored until Keep.</source>
        <translation>
            <numerusform>%n modification envoyée ; rien n&apos;est enregistré avant Garder.</numerusform>
            <numerusform>%n modifications envoyées ; rien n&apos;est enregistré avant Garder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change sent.</source>
        <translation>
            <numerusform>%n modification envoyée.</numerusform>
            <numerusform>%n modifications envoyées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes sent.</source>
        <translation>
            <numerusform>%n modification envoyée.</numerusform>
            <numerusform>%n modifications envoyées.</numerusform>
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
            <numerusform>%n instantané</numerusform>
            <numerusform>%n instantanés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n snapshots</source>
        <translation>
            <numerusform>%n instantané</numerusform>
            <numerusform>%n instantanés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>hpm::MainWindow</name>
    <message>
        <source>Harlowe Digital Preamp Manager</source>
        <translation>Harlowe Digital Preamp Manager</translation>
    </message>
    <message>
        <source>Undo store</source>
        <translation>Annuler l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Put back what the preamp held before the last store (Ctrl+Alt+Z)</source>
        <translation>Remettre ce que le préampli avait avant le dernier enregistrement (Ctrl+Alt+Z)</translation>
    </message>
    <message>
        <source>Puts back what the preamp held before the last store. Ctrl+Alt+Z</source>
        <translation>Remet ce que le préampli avait avant le dernier enregistrement. Ctrl+Alt+Z</translation>
    </message>
    <message>
        <source>Not stored</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>The last store was interrupted: the preamp may hold what %1 sent to its %2 profile, or what it held before. What it held before is kept in the library&apos;s history (%3); Put Back there brings it back.</source>
        <translation>Le dernier enregistrement a été interrompu : le préampli tient peut-être ce que %1 a envoyé à son profil %2, ou ce qu&apos;il avait avant. Ce qu&apos;il avait avant est gardé dans l&apos;historique de la bibliothèque (%3) ; Remettre, là, le ramène.</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>d&apos;usine</translation>
    </message>
    <message>
        <source>user</source>
        <translation>utilisateur</translation>
    </message>
    <message>
        <source>An unfinished store</source>
        <translation>Un enregistrement inachevé</translation>
    </message>
    <message>
        <source>Switch back to user profile please (Click&#xa0;Here)</source>
        <translation>Revenez au profil utilisateur svp (cliquez&#xa0;ici)</translation>
    </message>
    <message>
        <source>Click here to adjust Midrange Curve parameters</source>
        <translation>Cliquez ici pour régler la courbe des médiums</translation>
    </message>
    <message>
        <source>Click here to adjust Bridge+Face/Microphone mix parameters.</source>
        <translation>Cliquez ici pour régler le mixage chevalet+table/micro.</translation>
    </message>
    <message>
        <source>Connected: %1. Opens the menu: profiles, traffic, exit</source>
        <translation>Connecté : %1. Ouvre le menu : profils, trafic, quitter</translation>
    </message>
    <message>
        <source>Opens the menu: profiles, traffic, exit</source>
        <translation>Ouvre le menu : profils, trafic, quitter</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programme :</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>Réglages :</translation>
    </message>
    <message>
        <source>Driver folder:</source>
        <translation>Dossier du pilote :</translation>
    </message>
    <message>
        <source>Licence and changes:</source>
        <translation>Licence et changements :</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Version inconnue</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Finds the Harlowe digital preamp on its USB serial port and edits its profiles.</source>
        <translation>Trouve le préampli numérique Harlowe sur son port série USB et modifie ses profils.</translation>
    </message>
    <message>
        <source>Copyright 2026 The Harlowe Digital Preamp Manager developers. Free software under the GNU General Public License, version 3 or (at your option) any later version; it comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>Copyright 2026 Les développeurs de Harlowe Digital Preamp Manager. Logiciel libre sous la licence publique générale GNU, version 3 ou (à votre choix) toute version ultérieure ; il est fourni SANS AUCUNE GARANTIE.</translation>
    </message>
    <message>
        <source>About Harlowe Digital Preamp Manager</source>
        <translation>À propos de Harlowe Digital Preamp Manager</translation>
    </message>
    <message>
        <source>On Stage</source>
        <translation>Sur scène</translation>
    </message>
    <message>
        <source>The library has no set list yet. Make one with &quot;harlowe-preamp setlist create NAME&quot;.</source>
        <translation>La bibliothèque n&apos;a pas encore de setlist. Créez-en une avec « harlowe-preamp setlist create NAME ».</translation>
    </message>
    <message>
        <source>&amp;Set list:</source>
        <translation>&amp;Setlist :</translation>
    </message>
    <message>
        <source>The stage view closed and &quot;%1&quot; stopped so that the editor shows what the preamp plays: the stored user profile.</source>
        <translation>La vue de scène s&apos;est fermée et « %1 » a cessé de jouer pour que l&apos;éditeur montre ce que joue le préampli : le profil utilisateur enregistré.</translation>
    </message>
</context>
<context>
    <name>hpm::MidiChoiceDialog</name>
    <message>
        <source>MIDI Program Change</source>
        <translation>Changement de programme MIDI</translation>
    </message>
    <message>
        <source>A MIDI foot controller or another program can switch the songs: Program Change with the first song&apos;s number picks song 1, the next number song 2, and so on.</source>
        <translation>Un pédalier MIDI ou un autre programme peut changer de morceau : le changement de programme portant le numéro du premier morceau choisit le morceau 1, le numéro suivant le morceau 2, et ainsi de suite.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (not found now)</source>
        <translation>%1 (introuvable pour l’instant)</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>Tous les canaux</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>The Program Change number, as sent (0 to 127), that picks the first song.</source>
        <translation>Le numéro de changement de programme, tel qu’envoyé (0 à 127), qui choisit le premier morceau.</translation>
    </message>
    <message>
        <source>MIDI &amp;input:</source>
        <translation>&amp;Entrée MIDI :</translation>
    </message>
    <message>
        <source>&amp;Channel:</source>
        <translation>&amp;Canal :</translation>
    </message>
    <message>
        <source>&amp;Program for song 1:</source>
        <translation>&amp;Programme du morceau 1 :</translation>
    </message>
</context>
<context>
    <name>hpm::MidiProgramInput</name>
    <message>
        <source>MIDI (the ALSA sequencer) is not available here: %1</source>
        <translation>MIDI (le séquenceur ALSA) n’est pas disponible ici : %1</translation>
    </message>
    <message>
        <source>MIDI input could not be set up: %1</source>
        <translation>L’entrée MIDI n’a pas pu être préparée : %1</translation>
    </message>
    <message>
        <source>There is no MIDI source &quot;%1&quot;.</source>
        <translation>Il n’y a pas de source MIDI « %1 ».</translation>
    </message>
    <message>
        <source>MIDI source &quot;%1&quot; cannot be heard: %2</source>
        <translation>La source MIDI « %1 » ne peut pas être écoutée : %2</translation>
    </message>
    <message>
        <source>MIDI input is not built into the program on this system.</source>
        <translation>L’entrée MIDI n’est pas intégrée au programme sur ce système.</translation>
    </message>
</context>
<context>
    <name>hpm::MixEditor</name>
    <message>
        <source>Bridge/Face Mix Controls</source>
        <translation>Mixage chevalet/table</translation>
    </message>
    <message>
        <source>Ctr-Clockwise (Favors Bridge)</source>
        <translation>Tout à gauche (plus de chevalet)</translation>
    </message>
    <message>
        <source>Clockwise (Favors Face)</source>
        <translation>Tout à droite (plus de table)</translation>
    </message>
    <message>
        <source>Bridge Parameters (Intention: Bridge louder)</source>
        <translation>Chevalet (intention : chevalet plus fort)</translation>
    </message>
    <message>
        <source>Face Parameters (Intention: Face quieter)</source>
        <translation>Table (intention : table moins forte)</translation>
    </message>
    <message>
        <source>Bridge Parameters (Intention: Bridge quieter)</source>
        <translation>Chevalet (intention : chevalet moins fort)</translation>
    </message>
    <message>
        <source>Face Parameters (Intention: Face louder)</source>
        <translation>Table (intention : table plus forte)</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Chevalet</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>the soundboard pickup (on the guitar&apos;s face, the top), not a human face</extracomment>
        <translation>Table</translation>
    </message>
    <message>
        <source>Bridge+Face/Microphone Mix Controls</source>
        <translation>Mixage chevalet+table/micro</translation>
    </message>
    <message>
        <source>Ctr-Clockwise (Favors Br/Fa)</source>
        <translation>Tout à gauche (plus de ch./table)</translation>
    </message>
    <message>
        <source>Clockwise (Favors Mic)</source>
        <translation>Tout à droite (plus de micro)</translation>
    </message>
    <message>
        <source>Bridge/Face Parameters (Intention: Bridge/Face louder)</source>
        <translation>Chevalet/table (intention : plus forts)</translation>
    </message>
    <message>
        <source>Mic Parameters (Intention: Mic quieter)</source>
        <translation>Micro (intention : micro moins fort)</translation>
    </message>
    <message>
        <source>Bridge/Face Parameters (Intention: Bridge/Face quieter)</source>
        <translation>Chevalet/table (intention : moins forts)</translation>
    </message>
    <message>
        <source>Mic Parameters (Intention: Mic louder)</source>
        <translation>Micro (intention : micro plus fort)</translation>
    </message>
    <message>
        <source>Bridge/Face</source>
        <translation>Chevalet/table</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>Filter Type</source>
        <translation>Type de filtre</translation>
    </message>
    <message>
        <source>%1 Level, %2</source>
        <translation>%1 niveau, %2</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Q Factor</source>
        <translation>Facteur Q</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%1 %2, %3</translation>
    </message>
    <message>
        <source>%1 filter type</source>
        <translation>%1 type de filtre</translation>
    </message>
</context>
<context>
    <name>hpm::PlateView</name>
    <message>
        <source>Click here for a popup menu</source>
        <translation>Cliquez ici pour un menu</translation>
    </message>
    <message>
        <source>USB socket</source>
        <translation>Prise USB</translation>
    </message>
    <message>
        <source>Opens the menu: profiles, traffic, exit</source>
        <translation>Ouvre le menu : profils, trafic, quitter</translation>
    </message>
    <message>
        <source>Click here to adjust Bridge/Face Mix parameters</source>
        <translation>Cliquez ici pour régler le mixage chevalet/table</translation>
    </message>
    <message>
        <source>Bridge/Face mix</source>
        <translation>Mixage chevalet/table</translation>
    </message>
    <message>
        <source>Opens the Bridge/Face mix editor</source>
        <translation>Ouvre l&apos;éditeur du mixage chevalet/table</translation>
    </message>
    <message>
        <source>Hover here to see Information</source>
        <translation>Survolez ici pour voir les informations</translation>
    </message>
    <message>
        <source>Status light</source>
        <translation>Voyant d&apos;état</translation>
    </message>
    <message>
        <source>Peak levels and battery</source>
        <translation>Niveaux crête et pile</translation>
    </message>
    <message>
        <source>Click here to adjust Volume Control parameters.</source>
        <translation>Cliquez ici pour régler le volume.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Opens the Volume editor</source>
        <translation>Ouvre l&apos;éditeur du volume</translation>
    </message>
    <message>
        <source>Click here to adjust &lt;THIS&gt; parameters</source>
        <translation>Cliquez ici pour régler &lt;CECI&gt;</translation>
    </message>
    <message>
        <source>Midrange curve</source>
        <translation>Courbe des médiums</translation>
    </message>
    <message>
        <source>Opens the Midrange curve editor</source>
        <translation>Ouvre l&apos;éditeur de la courbe des médiums</translation>
    </message>
    <message>
        <source>Click here to adjust Tone Control parameters</source>
        <translation>Cliquez ici pour régler la tonalité</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tonalité</translation>
    </message>
    <message>
        <source>Opens the Tone editor</source>
        <translation>Ouvre l&apos;éditeur de tonalité</translation>
    </message>
    <message>
        <source>Peak levels and battery: %1</source>
        <translation>Niveaux crête et pile : %1</translation>
    </message>
    <message>
        <source>Bridge+Face/Microphone mix</source>
        <translation>Mixage chevalet+table/micro</translation>
    </message>
    <message>
        <source>Opens the %1 editor</source>
        <translation>Ouvre l&apos;éditeur : %1</translation>
    </message>
</context>
<context>
    <name>hpm::PreampConnection</name>
    <message>
        <source>the preamp is not connected</source>
        <translation>le préampli n&apos;est pas connecté</translation>
    </message>
    <message>
        <source>the preamp is being read back already</source>
        <translation>le préampli est déjà en cours de relecture</translation>
    </message>
    <message>
        <source>its answers were cut short or out of range</source>
        <translation>ses réponses ont été coupées ou hors plage</translation>
    </message>
    <message>
        <source>the preamp went away while it was read back</source>
        <translation>le préampli a disparu pendant la relecture</translation>
    </message>
    <message>
        <source>the preamp did not finish answering within %1 s</source>
        <translation>le préampli n&apos;a pas fini de répondre en %1 s</translation>
    </message>
</context>
<context>
    <name>hpm::ProfileCommands</name>
    <message>
        <source>The profile could not be saved to
%1

%2</source>
        <translation>Le profil n&apos;a pas pu être enregistré dans
%1

%2</translation>
    </message>
    <message>
        <source>The profile could not be loaded from
%1

%2</source>
        <translation>Le profil n&apos;a pas pu être chargé depuis
%1

%2</translation>
    </message>
    <message>
        <source>Preamp profiles|*.pmprf</source>
        <translation>Profils de préampli|*.pmprf</translation>
    </message>
</context>
<context>
    <name>hpm::ProfileTrial</name>
    <message>
        <source>&quot;%1&quot; is now the preamp&apos;s user profile.</source>
        <translation>« %1 » est maintenant le profil utilisateur du préampli.</translation>
    </message>
    <message>
        <source>Back to the stored user profile; &quot;%1&quot; was not stored.</source>
        <translation>Retour au profil utilisateur enregistré ; « %1 » n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>The preamp was disconnected while trying &quot;%1&quot;. Nothing was stored: the preamp&apos;s user profile is as it was, and it plays it again when it is switched on.</source>
        <translation>Le préampli a été déconnecté pendant l&apos;essai de « %1 ». Rien n&apos;a été enregistré : son profil utilisateur est tel qu&apos;avant, et il le rejoue à la mise sous tension.</translation>
    </message>
    <message>
        <source>Trying &quot;%1&quot; ended: the stored user profile plays again and was not changed.</source>
        <translation>Fin de l&apos;essai de « %1 » : le profil utilisateur enregistré rejoue et n&apos;a pas changé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not stored.</source>
        <translation>« %1 » n&apos;a pas été enregistré.</translation>
    </message>
</context>
<context>
    <name>hpm::QFactorDialog</name>
    <message>
        <source>Q &lt;--&gt; Bandwidth </source>
        <translation>Q &lt;--&gt; Largeur de bande </translation>
    </message>
    <message>
        <source>Enter a new value for Q in Octaves (bandwidth) or enter Q values to see BW</source>
        <translation>Saisissez une nouvelle valeur de Q en octaves (largeur de bande) ou des valeurs de Q pour voir la largeur</translation>
    </message>
    <message>
        <source>BW/Bandwidth:</source>
        <translation>LB/Largeur de bande :</translation>
    </message>
    <message>
        <source>Q Factor:</source>
        <translation>Facteur Q :</translation>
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
        <source>Q from %1 to %2 (a bandwidth of %3 to %4 octaves)</source>
        <translation>Q de %1 à %2 (une largeur de bande de %3 à %4 octaves)</translation>
    </message>
    <message>
        <source>Q factor is invalid</source>
        <translation>Le facteur Q est invalide</translation>
    </message>
    <message>
        <source>Do you want to cancel editing this item?</source>
        <translation>Voulez-vous annuler la modification de cet élément ?</translation>
    </message>
</context>
<context>
    <name>hpm::ReadBackProgress</name>
    <message>
        <source>Reading %1 profile  %2 / %3</source>
        <translation>Lecture du profil %1  %2 / %3</translation>
    </message>
    <message>
        <source>user</source>
        <translation>utilisateur</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>d&apos;usine</translation>
    </message>
</context>
<context>
    <name>hpm::ResponsePlot</name>
    <message>
        <source>Frequency response</source>
        <translation>Réponse en fréquence</translation>
    </message>
</context>
<context>
    <name>hpm::SerialLink</name>
    <message>
        <source>Scanning Port %1</source>
        <extracomment>%1 is the port&apos;s number in the scan; dots that count the attempts follow</extracomment>
        <translation>Recherche sur le port %1</translation>
    </message>
    <message>
        <source>Connected: </source>
        <extracomment>the preamp&apos;s own model text follows, as the preamp sends it</extracomment>
        <translation>Connecté : </translation>
    </message>
</context>
<context>
    <name>hpm::SocketMenu</name>
    <message>
        <source>USB socket</source>
        <translation>Prise USB</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>Charger un profil</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Load Factory Profile</source>
        <translation>Charger le profil d&apos;usine</translation>
    </message>
    <message>
        <source>Save Factory Profile</source>
        <translation>Enregistrer le profil d&apos;usine</translation>
    </message>
    <message>
        <source>Profile Library…</source>
        <translation>Bibliothèque de profils…</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Show Traffic…</source>
        <translation>Afficher le trafic…</translation>
    </message>
    <message>
        <source>About Harlowe Digital Preamp Manager…</source>
        <translation>À propos de Harlowe Digital Preamp Manager…</translation>
    </message>
    <message>
        <source>Set List on Stage…</source>
        <translation>Setlist sur scène…</translation>
    </message>
</context>
<context>
    <name>hpm::StageWindow</name>
    <message>
        <source>On Stage: %1</source>
        <translation>Sur scène : %1</translation>
    </message>
    <message>
        <source>Song %1 of %2: %3.</source>
        <translation>Morceau %1 sur %2 : %3.</translation>
    </message>
    <message>
        <source>Missing: %1.</source>
        <translation>Manquant : %1.</translation>
    </message>
    <message>
        <source>The preamp is disconnected. The song is sent again when it is back.</source>
        <translation>Le préampli est déconnecté. Le morceau est renvoyé à son retour.</translation>
    </message>
    <message>
        <source>The preamp is back; reading it.</source>
        <translation>Le préampli est de retour ; il est lu.</translation>
    </message>
    <message>
        <source>Set list</source>
        <translation>Setlist</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Pile</translation>
    </message>
    <message>
        <source>Battery warning</source>
        <translation>Alerte pile</translation>
    </message>
    <message>
        <source>Preamp disconnected</source>
        <translation>Préampli déconnecté</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Changement</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Previous song</source>
        <translation>Morceau précédent</translation>
    </message>
    <message>
        <source>Next song</source>
        <translation>Morceau suivant</translation>
    </message>
    <message>
        <source>Song number typed</source>
        <translation>Numéro de morceau tapé</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>%1 — no songs</source>
        <translation>%1 — aucun morceau</translation>
    </message>
    <message>
        <source>This set list has no songs.</source>
        <translation>Cette setlist n&apos;a pas de morceaux.</translation>
    </message>
    <message>
        <source>%1 — song %2 of %3</source>
        <translation>%1 — morceau %2 sur %3</translation>
    </message>
    <message>
        <source>Song %1: %2</source>
        <translation>Morceau %1 : %2</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>Pas de notes</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Notes : %1</translation>
    </message>
    <message>
        <source>◀ %1</source>
        <translation>◀ %1</translation>
    </message>
    <message>
        <source>First song</source>
        <translation>Premier morceau</translation>
    </message>
    <message>
        <source>Previous song: %1</source>
        <translation>Morceau précédent : %1</translation>
    </message>
    <message>
        <source>%1 ▶</source>
        <translation>%1 ▶</translation>
    </message>
    <message>
        <source>Last song</source>
        <translation>Dernier morceau</translation>
    </message>
    <message>
        <source>Next song: %1</source>
        <translation>Morceau suivant : %1</translation>
    </message>
    <message>
        <source>Not sent: no preamp</source>
        <translation>Non envoyé : pas de préampli</translation>
    </message>
    <message>
        <source>No preamp</source>
        <translation>Pas de préampli</translation>
    </message>
    <message>
        <source>The preamp is back: reading it, then the song is sent again</source>
        <translation>Le préampli est de retour : il est lu, puis le morceau est renvoyé</translation>
    </message>
    <message>
        <source>Reading the preamp…</source>
        <translation>Lecture du préampli…</translation>
    </message>
    <message>
        <source>Sending to the preamp…</source>
        <translation>Envoi au préampli…</translation>
    </message>
    <message>
        <source>✔ Playing: the preamp has taken it</source>
        <translation>✔ En jeu : le préampli l&apos;a pris</translation>
    </message>
    <message>
        <source>Missing (%1): the preamp goes on with what it played</source>
        <translation>Manquant (%1) : le préampli continue avec ce qu&apos;il jouait</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Connecté : %1</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Connexion : %1</translation>
    </message>
    <message>
        <source>Plug it in again: the song is sent again by itself.</source>
        <translation>Rebranchez-le : le morceau est renvoyé tout seul.</translation>
    </message>
    <message>
        <source>Battery low: %1 V — change it</source>
        <translation>Pile faible : %1 V — changez-la</translation>
    </message>
    <message>
        <source>Go to song %1 — Enter</source>
        <translation>Aller au morceau %1 — Entrée</translation>
    </message>
    <message>
        <source>Leave the Stage View</source>
        <translation>Quitter la vue scène</translation>
    </message>
    <message>
        <source>Leave the stage view? The preamp goes on playing &quot;%1&quot; until it is switched off; what it stores is unchanged.</source>
        <translation>Quitter la vue scène ? Le préampli continue de jouer « %1 » jusqu&apos;à ce qu&apos;on l&apos;éteigne ; ce qu&apos;il a enregistré est inchangé.</translation>
    </message>
    <message numerus="yes">
        <source>There is no song %1; the set list has %n song.</source>
        <translation>
            <numerusform>Il n&apos;y a pas de morceau %1 ; la setlist a %n morceau.</numerusform>
            <numerusform>Il n&apos;y a pas de morceau %1 ; la setlist a %n morceaux.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There is no song %1; the set list has %n songs.</source>
        <translation>
            <numerusform>Il n&apos;y a pas de morceau %1 ; la setlist a %n morceau.</numerusform>
            <numerusform>Il n&apos;y a pas de morceau %1 ; la setlist a %n morceaux.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 went away</source>
        <translation>%1 a disparu</translation>
    </message>
    <message>
        <source>The MIDI input went away; the keys go on working.</source>
        <translation>L’entrée MIDI a disparu ; les touches fonctionnent toujours.</translation>
    </message>
    <message>
        <source>MIDI: %1</source>
        <translation>MIDI : %1</translation>
    </message>
    <message>
        <source>MIDI: off (M to choose an input)</source>
        <translation>MIDI : désactivé (M pour choisir une entrée)</translation>
    </message>
    <message>
        <source>MIDI: %1, all channels, program %2 is song 1</source>
        <translation>MIDI : %1, tous les canaux, le programme %2 est le morceau 1</translation>
    </message>
    <message>
        <source>MIDI: %1, channel %2, program %3 is song 1</source>
        <translation>MIDI : %1, canal %2, le programme %3 est le morceau 1</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>Entrée MIDI</translation>
    </message>
    <message>
        <source>Next: Page Down, Left, Space, Enter · Previous: Page Up, Right · First: Home · A song: its number, then Enter · MIDI: M · Leave: Esc</source>
        <translation>Suivant : Pg suiv, Gauche, Espace, Entrée · Précédent : Pg préc, Droite · Premier : Début · Un morceau : son numéro, puis Entrée · MIDI : M · Quitter : Échap</translation>
    </message>
    <message>
        <source>Next: Page Down, Right, Space, Enter · Previous: Page Up, Left · First: Home · A song: its number, then Enter · MIDI: M · Leave: Esc</source>
        <translation>Suivant : Pg suiv, Droite, Espace, Entrée · Précédent : Pg préc, Gauche · Premier : Début · Un morceau : son numéro, puis Entrée · MIDI : M · Quitter : Échap</translation>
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
        <translation>pas de signal</translation>
    </message>
</context>
<context>
    <name>hpm::StoreCause</name>
    <message>
        <source>Apply in %1</source>
        <extracomment>%1 is the editor&apos;s title, &quot;Tone Controls&quot;</extracomment>
        <translation>Appliquer dans %1</translation>
    </message>
    <message>
        <source>Load Profile %1</source>
        <extracomment>%1 is a profile file&apos;s name</extracomment>
        <translation>Charger le profil %1</translation>
    </message>
    <message>
        <source>Load Factory Profile %1</source>
        <translation>Charger le profil d&apos;usine %1</translation>
    </message>
    <message>
        <source>Keep &quot;%1&quot;</source>
        <extracomment>%1 is a library profile&apos;s name</extracomment>
        <translation>Garder « %1 »</translation>
    </message>
    <message>
        <source>restore from the command line</source>
        <translation>restauration depuis la ligne de commande</translation>
    </message>
    <message>
        <source>restore of %1 from the command line</source>
        <translation>restauration de %1 depuis la ligne de commande</translation>
    </message>
    <message>
        <source>Put Back of the snapshot of %1</source>
        <extracomment>%1 says when the snapshot that was put back was taken</extracomment>
        <translation>Remise de l&apos;instantané du %1</translation>
    </message>
</context>
<context>
    <name>hpm::ToneEditor</name>
    <message>
        <source>Tone Controls</source>
        <translation>Réglages de tonalité</translation>
    </message>
    <message>
        <source>Bass Control</source>
        <translation>Graves</translation>
    </message>
    <message>
        <source>Bass to Midrange Xover</source>
        <translation>Séparation graves/médiums</translation>
    </message>
    <message>
        <source>Midrange Control</source>
        <translation>Médiums</translation>
    </message>
    <message>
        <source>Treble Control</source>
        <translation>Aigus</translation>
    </message>
    <message>
        <source>Midrange to Treble Xover</source>
        <translation>Séparation médiums/aigus</translation>
    </message>
    <message>
        <source>Bass Min</source>
        <translation>Graves min.</translation>
    </message>
    <message>
        <source>Bass Max</source>
        <translation>Graves max.</translation>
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
        <source>Levels of the bands with the tone controls at their maximum; the totals are estimated</source>
        <translation>Niveaux des bandes avec les réglages de tonalité au maximum ; les totaux sont estimés</translation>
    </message>
    <message>
        <source>Bass Minimum</source>
        <translation>Graves minimum</translation>
    </message>
    <message>
        <source>Bass Maximum</source>
        <translation>Graves maximum</translation>
    </message>
    <message>
        <source>Midrange Minimum</source>
        <translation>Médiums minimum</translation>
    </message>
    <message>
        <source>Midrange Maximum</source>
        <translation>Médiums maximum</translation>
    </message>
    <message>
        <source>Treble Minimum</source>
        <translation>Aigus minimum</translation>
    </message>
    <message>
        <source>Treble Maximum</source>
        <translation>Aigus maximum</translation>
    </message>
    <message>
        <source>Bass to Midrange Xover Frequency</source>
        <translation>Séparation graves/médiums fréquence</translation>
    </message>
    <message>
        <source>Bass to Midrange Xover Q</source>
        <translation>Séparation graves/médiums Q</translation>
    </message>
    <message>
        <source>Midrange to Treble Xover Frequency</source>
        <translation>Séparation médiums/aigus fréquence</translation>
    </message>
    <message>
        <source>Midrange to Treble Xover Q</source>
        <translation>Séparation médiums/aigus Q</translation>
    </message>
    <message>
        <source>An estimate: the power sum of the three bands. It is not quite flat even at equal levels, and the preamp&apos;s summed signal can differ from it by up to about 20 dB near the crossovers, as the bands&apos; phases add up.</source>
        <translation>Une estimation : la somme des puissances des trois bandes. Elle n&apos;est pas tout à fait plate même à niveaux égaux, et le signal additionné du préampli peut s&apos;en écarter d&apos;environ 20 dB près des séparations, car les phases des bandes s&apos;additionnent.</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Graves</translation>
    </message>
    <message>
        <source>Midrange</source>
        <translation>Médiums</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Aigus</translation>
    </message>
    <message>
        <source>Total at max, estimated</source>
        <translation>Total au max., estimé</translation>
    </message>
    <message>
        <source>Total at min, estimated</source>
        <translation>Total au min., estimé</translation>
    </message>
</context>
<context>
    <name>hpm::TrafficView</name>
    <message>
        <source>Preamp Traffic</source>
        <translation>Trafic du préampli</translation>
    </message>
    <message>
        <source>&amp;Hide keep-alive</source>
        <translation>Masquer le &amp;maintien de liaison</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not save %1: %2. The file as it was before is kept.</source>
        <translation>Impossible d&apos;enregistrer %1 : %2. Le fichier reste tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>Save Traffic</source>
        <translation>Enregistrer le trafic</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
</context>
<context>
    <name>hpm::VolumeEditor</name>
    <message>
        <source>Volume Level</source>
        <translation>Volume</translation>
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
    <message>
        <source>Volume Minimum</source>
        <translation>Volume minimum</translation>
    </message>
    <message>
        <source>Volume Maximum</source>
        <translation>Volume maximum</translation>
    </message>
</context>
<context>
    <name>hpm::WaitingPanel</name>
    <message>
        <source>Please connect a preamp</source>
        <translation>Connectez un préampli svp</translation>
    </message>
    <message>
        <source>Scanning... (not connected)</source>
        <translation>Recherche… (non connecté)</translation>
    </message>
    <message>
        <source>No preamp at hand? &lt;a href=&quot;demo&quot; style=&quot;color: %1;&quot;&gt;Try without a preamp&lt;/a&gt;</source>
        <translation>Pas de préampli sous la main ? &lt;a href=&quot;demo&quot; style=&quot;color: %1;&quot;&gt;Essayer sans préampli&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Try without a preamp</source>
        <translation>Essayer sans préampli</translation>
    </message>
    <message>
        <source>Starts a simulated preamp, so that every window can be tried without hardware</source>
        <translation>Lance un préampli simulé, pour essayer chaque fenêtre sans matériel</translation>
    </message>
    <message>
        <source>Install/Update USB Driver</source>
        <translation>Installer/mettre à jour le pilote USB</translation>
    </message>
    <message>
        <source>We use the generic driver which is built into Windows but it will not be used unless it is specified, ignore warnings (if any)... (Don&apos;t click if driver already installed).</source>
        <translation>Nous utilisons le pilote générique intégré à Windows, mais il ne sert que s&apos;il est indiqué ; ignorez les avertissements (s&apos;il y en a)… (Ne cliquez pas si le pilote est déjà installé.)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Finds the Harlowe digital preamp on a USB serial port and edits its profiles.</source>
        <translation>Trouve le préampli numérique Harlowe sur un port série USB et modifie ses profils.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>Scan this serial device first (repeatable, in the order given).</source>
        <translation>Cherche d&apos;abord sur ce périphérique série (répétable, dans l&apos;ordre donné).</translation>
    </message>
    <message>
        <source>Start a simulated preamp and scan it first; --demo=3 for the three-way model (default 2).</source>
        <translation>Lance un préampli simulé et le cherche d&apos;abord ; --demo=3 pour le modèle trois voies (2 par défaut).</translation>
    </message>
    <message>
        <source>Log skipped lines, refused files and link trouble on standard error (or QT_LOGGING_RULES=&quot;hpm.*=true&quot;).</source>
        <translation>Journalise les lignes ignorées, les fichiers refusés et les soucis de liaison sur la sortie d&apos;erreur (ou QT_LOGGING_RULES=&quot;hpm.*=true&quot;).</translation>
    </message>
    <message>
        <source>Speak this language (de, fr, es, ja, en) instead of the system&apos;s; LANGUAGE=CODE does the same.</source>
        <translation>Parler cette langue (de, fr, es, ja, en) au lieu de celle du système ; LANGUAGE=CODE fait de même.</translation>
    </message>
    <message>
        <source>--port needs a device path</source>
        <translation>--port demande le chemin d&apos;un périphérique</translation>
    </message>
    <message>
        <source>--demo takes 2 or 3, not &apos;%1&apos;</source>
        <translation>--demo prend 2 ou 3, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Unknown option &apos;demo-model&apos;.</source>
        <translation>Option inconnue &apos;demo-model&apos;.</translation>
    </message>
    <message>
        <source>the simulated preamp did not start: %1</source>
        <translation>le préampli simulé n&apos;a pas démarré : %1</translation>
    </message>
    <message>
        <source>The simulated preamp did not start: %1</source>
        <translation>Le préampli simulé n&apos;a pas démarré : %1</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show this set list of the library on stage, full screen, and switch its songs as the preamp answers.</source>
        <translation>Affiche cette setlist de la bibliothèque sur scène, en plein écran, et change de morceau au fil des réponses du préampli.</translation>
    </message>
    <message>
        <source>--stage needs a set list&apos;s name</source>
        <translation>--stage demande un nom de setlist</translation>
    </message>
    <message>
        <source>On stage, switch the songs by MIDI Program Change from this source (an address such as 20:0, or a name); &quot;off&quot; for none. Not kept for the next start.</source>
        <translation>Sur scène, changer de morceau par changement de programme MIDI depuis cette source (une adresse comme 20:0, ou un nom) ; &quot;off&quot; pour aucune. Non retenu pour le prochain lancement.</translation>
    </message>
    <message>
        <source>With --midi: hear only this channel (1 to 16), not all.</source>
        <translation>Avec --midi : n’écouter que ce canal (1 à 16), pas tous.</translation>
    </message>
    <message>
        <source>--midi-channel needs --midi</source>
        <translation>--midi-channel nécessite --midi</translation>
    </message>
    <message>
        <source>--midi needs a MIDI source</source>
        <translation>--midi nécessite une source MIDI</translation>
    </message>
    <message>
        <source>--midi-channel takes 1 to 16, not &apos;%1&apos;</source>
        <translation>--midi-channel accepte 1 à 16, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no display to show the window on (%1); the command-line tool harlowe-preamp needs none</source>
        <translation>aucun écran où afficher la fenêtre (%1) ; l’outil en ligne de commande harlowe-preamp n’en a pas besoin</translation>
    </message>
    <message>
        <source>the window system did not start</source>
        <translation>le système de fenêtres n’a pas démarré</translation>
    </message>
    <message>
        <source>DISPLAY %1 cannot be reached</source>
        <translation>DISPLAY %1 est injoignable</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY n’est pas défini</translation>
    </message>
</context>
</TS>
