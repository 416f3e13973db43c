<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CliWords</name>
    <message>
        <source>
Options: --port PATH (repeatable), --no-scan, --demo[=2|3], --timeout S,
--verbose; see harlowe-preamp --help.
</source>
        <translation>
Opciones: --port PATH (repetible), --no-scan, --demo[=2|3], --timeout S,
--verbose; véase harlowe-preamp --help.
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
        <translation>uso: harlowe-preamp ports [opciones]

Lista los puertos serie que prueba una búsqueda, en orden: primero los
dispositivos nombrados con --port, luego los puertos serie USB. Los prueba por
turno, como la ventana, hasta que responde un preamplificador. Una línea por
puerto, campos separados por tabulador: el dispositivo, luego &quot;preamp&quot; y el
texto del modelo para el puerto en que responde un preamplificador,
&quot;unknown-model&quot; y el texto para un dispositivo que responde con un modelo que
el programa no conoce, &quot;no-answer&quot; para un puerto probado sin éxito, y
&quot;not-tried&quot; para los puertos posteriores al preamplificador.
</translation>
    </message>
    <message>
        <source>usage: harlowe-preamp info [options]

Finds the preamp and shows its port, model text, option bits (the codec it
carries and whether it has the extended group) and the profile it runs
(0 factory, 1 user). Reads no profile back and leaves the preamp on the
profile it runs.
</source>
        <translation>uso: harlowe-preamp info [opciones]

Encuentra el preamplificador y muestra su puerto, el texto de su modelo, sus
bits de opciones (el códec que lleva y si tiene el grupo ampliado) y el perfil
que usa (0 fábrica, 1 usuario). No relee ningún perfil y deja el
preamplificador en el perfil que usa.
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
        <translation>uso: harlowe-preamp dump [--profile P] [--format F] [opciones]

Relee los dos perfiles, como la ventana al conectar, y muestra uno o ambos en
la salida estándar.
  --profile P   user (por defecto), factory o both
  --format F    text (por defecto): las líneas de orden &quot;set&quot; de cada ajuste
                que llena la relectura, las mismas que envía el
                preamplificador; con ambos perfiles, cada uno sigue a una
                línea &quot;# factory profile&quot; o &quot;# user profile&quot;.
                json: un objeto con campos con nombre, como lo escribe export;
                con ambos perfiles, un objeto con &quot;factory&quot; y &quot;user&quot;.
Si una respuesta del preamplificador no pudo usarse (un valor fuera de rango) o
un ajuste quedó sin leer, lo leído se muestra igualmente, los ajustes que faltan
se nombran en la salida de errores, y el estado de salida es 5.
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
        <translation>uso: harlowe-preamp backup FILE.pmprf [--factory] [opciones]

Relee los perfiles y guarda el perfil de usuario en FILE, firmado como perfil
de usuario, igual que &quot;Guardar perfil&quot; en la ventana. Con --factory guarda el
perfil de fábrica firmado como perfil de fábrica, como &quot;Guardar perfil de
fábrica&quot;, lo que requiere el modo de fábrica (el archivo wyrm.flg en
~/.config/harlowe-preamp-manager). Si una respuesta del preamplificador no pudo
usarse o un ajuste quedó sin leer, no se escribe nada: se nombran los ajustes
que faltan y el estado de salida es 5.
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
        <translation>uso: harlowe-preamp restore FILE.pmprf [--factory] [--no-snapshot]
                           [opciones]

Carga FILE en el preamplificador como &quot;Cargar perfil&quot; en la ventana: los ajustes
del perfil van al perfil de usuario del preamplificador, seguidos de &quot;saveall&quot;.
Con --factory, como &quot;Cargar perfil de fábrica&quot;: el archivo debe estar firmado
como perfil de fábrica, sus ajustes van al perfil de fábrica, y después el
preamplificador vuelve al perfil de usuario. Un archivo que se rechazaría (no es
un archivo normal, está cortado, tiene un valor que no es un número, una firma
que no coincide) se rechaza antes de enviar nada (estado de salida 3). Después
se relee el perfil: se nombran los ajustes que el preamplificador no tiene como
dice el archivo, y el estado de salida es 5.
Antes de enviar nada, lo que el preamplificador tenía en ese perfil se conserva
en el historial de la biblioteca (véase harlowe-preamp history --help), y la
orden dice dónde; si no puede conservarse (un disco de solo lectura o lleno,
una relectura incompleta), no se envía nada y el estado de salida es 3.
--no-snapshot no conserva nada.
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
        <translation>uso: harlowe-preamp export FILE.pmprf

Muestra el archivo de perfil FILE en JSON en la salida estándar: cada campo
por su nombre, los tipos de filtro con su nombre, la firma con su estado
(unsigned, user o factory) y los bytes que el archivo lleva sin usarlos.
import convierte ese JSON en los mismos 1053 bytes. Un archivo que no es un
perfil (de menos de 1053 bytes, o con una firma que no coincide con nada) se
rechaza (estado de salida 3). No hace falta preamplificador.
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
        <translation>uso: harlowe-preamp import FILE.json OUT.pmprf

Escribe el archivo de perfil OUT desde un perfil JSON tal como lo escribe
export. Cada campo debe estar presente, una vez; un campo que falta, repetido,
desconocido o de tipo equivocado se nombra y no se escribe nada (estado de
salida 3). Un filtro puede dar &quot;typeName&quot; en lugar de &quot;type&quot;. Sin
&quot;signature.bytes&quot;, el perfil se firma como dice &quot;signature.state&quot;: &quot;user&quot;,
&quot;factory&quot; o &quot;unsigned&quot;. Los reales que un número JSON no puede llevar son los
textos &quot;-0&quot;, &quot;inf&quot;, &quot;-inf&quot; y &quot;nan&quot;. OUT no debe ser el propio FILE. No hace
falta preamplificador.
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
        <translation>uso: harlowe-preamp diff A B [opciones]

Lista los campos en que dos perfiles difieren, una línea cada uno con el campo,
su valor en A y su valor en B, separados por tabuladores; nada si coinciden.
A y B son archivos de perfil, nombres de perfiles de la biblioteca (un nombre
que también es un archivo se rechaza: escriba ./NAME para el archivo o
library:NAME para el perfil), o &quot;user&quot; o &quot;factory&quot; para los perfiles del
preamplificador conectado (./user es un archivo con ese nombre, library:user
un perfil de la biblioteca). Si participa el preamplificador, solo se comparan
los campos que llena su relectura. Como diff y cmp, el estado de salida es 0
si los perfiles coinciden y 1 si difieren.
</translation>
    </message>
    <message>
        <source>%1 (see harlowe-preamp --help)</source>
        <translation>%1 (véase harlowe-preamp --help)</translation>
    </message>
    <message>
        <source>--timeout takes a number of seconds from 0.001 to 86400, not &quot;%1&quot;</source>
        <translation>--timeout lleva un número de segundos de 0.001 a 86400, no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--demo takes the model 2 or 3, not &quot;%1&quot;</source>
        <translation>--demo lleva el modelo 2 o 3, no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is not an option of %2</source>
        <translation>%1 no es una opción de %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no lleva valor</translation>
    </message>
    <message>
        <source>--port needs a device path</source>
        <translation>--port necesita la ruta de un dispositivo</translation>
    </message>
    <message>
        <source>--profile takes user, factory or both</source>
        <translation>--profile lleva user, factory o both</translation>
    </message>
    <message>
        <source>--format takes text or json</source>
        <translation>--format lleva text o json</translation>
    </message>
    <message>
        <source>a command is needed</source>
        <translation>hace falta una orden</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>orden desconocida %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 takes %n operand, not %2</source>
        <translation>
            <numerusform>%1 lleva %n operando, no %2</numerusform>
            <numerusform>%1 lleva %n operandos, no %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 takes %n operands, not %2</source>
        <translation>
            <numerusform>%1 lleva %n operando, no %2</numerusform>
            <numerusform>%1 lleva %n operandos, no %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: a file name is empty</source>
        <translation>%1: un nombre de archivo está vacío</translation>
    </message>
    <message>
        <source>import would write over its own input %1: give another OUT</source>
        <translation>import sobrescribiría su propia entrada %1: indique otro OUT</translation>
    </message>
    <message>
        <source>the simulated preamp did not start: %1</source>
        <translation>el preamplificador simulado no arrancó: %1</translation>
    </message>
    <message>
        <source>cannot export %1: it is %2 bytes long, shorter than a profile (1053 bytes): cut off</source>
        <translation>no se puede exportar %1: mide %2 bytes, menos que un perfil (1053 bytes): cortado</translation>
    </message>
    <message>
        <source>cannot export %1: its signature matches no profile (damaged, or not a profile file)</source>
        <translation>no se puede exportar %1: su firma no coincide con ningún perfil (dañado, o no es un archivo de perfil)</translation>
    </message>
    <message>
        <source>warning: %1 is longer than a profile file (1053 bytes): only the first 1053 bytes count</source>
        <translation>aviso: %1 es más largo que un archivo de perfil (1053 bytes): solo cuentan los primeros 1053 bytes</translation>
    </message>
    <message>
        <source>cannot import %1: %2</source>
        <translation>no se puede importar %1: %2</translation>
    </message>
    <message>
        <source>warning: the signature of %1 does not match its values, so loading it will be refused (leave out &quot;signature.bytes&quot; to sign it as &quot;signature.state&quot; says)</source>
        <translation>aviso: la firma de %1 no coincide con sus valores, así que se rechazará al cargarlo (omita &quot;signature.bytes&quot; para firmarlo como dice &quot;signature.state&quot;)</translation>
    </message>
    <message>
        <source>%1 (see harlowe-preamp history --help)</source>
        <translation>%1 (véase harlowe-preamp history --help)</translation>
    </message>
    <message>
        <source>history: N is a number from 1 (the newest), not &quot;%1&quot;</source>
        <translation>history: N es un número desde 1 (la más reciente), no &quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <source>the history holds %n snapshot, no number %1</source>
        <translation>
            <numerusform>el historial tiene %n instantánea, ninguna con el número %1</numerusform>
            <numerusform>el historial tiene %n instantáneas, ninguna con el número %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the history holds %n snapshots, no number %1</source>
        <translation>
            <numerusform>el historial tiene %n instantánea, ninguna con el número %1</numerusform>
            <numerusform>el historial tiene %n instantáneas, ninguna con el número %1</numerusform>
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
        <translation>uso: harlowe-preamp history ACTION [opciones]

Antes de cada guardado en el preamplificador (Aplicar, Cargar perfil, Cargar
perfil de fábrica, Conservar y Devolver en la ventana, y restore aquí), lo que
el preamplificador tenía en ese perfil se conserva en el historial de la
biblioteca: un archivo de perfil con su fecha, el modelo, el perfil de usuario
o de fábrica y lo que lo reemplazó. N cuenta desde 1, la más reciente.

  list                      las instantáneas, de la más reciente: número,
                            fecha, modelo, perfil, lo que la reemplazó
  show N                    los detalles y valores principales de una
                            instantánea
  restore N [--no-snapshot] vuelve a guardar la instantánea N en el perfil del
                            que vino (precedida a su vez de una instantánea)
                            y la relee para confirmarla
  name N NAME               convierte la instantánea N en un perfil normal
                            NAME de la biblioteca

  --format json             list y show en JSON
El historial conserva las 200 instantáneas más recientes y todas las de los
últimos 90 días. Una instantánea con los mismos bytes que la anterior no se
escribe dos veces.
Estado de salida: 0 hecho, 1 línea de órdenes errónea, 2 no se encontró
preamplificador (restore), 3 rechazado por la biblioteca o el historial, 4 y 5
como en restore.
</translation>
    </message>
    <message>
        <source>snapshot %1 cannot be restored: %2</source>
        <translation>la instantánea %1 no se puede restaurar: %2</translation>
    </message>
    <message>
        <source>no snapshot: what the preamp held is not kept (--no-snapshot)</source>
        <translation>sin instantánea: lo que tenía el preamplificador no se conserva (--no-snapshot)</translation>
    </message>
    <message>
        <source>what the preamp held in its factory profile is kept in %1</source>
        <translation>lo que el preamplificador tenía en su perfil de fábrica se conserva en %1</translation>
    </message>
    <message>
        <source>what the preamp held in its user profile is kept in %1</source>
        <translation>lo que el preamplificador tenía en su perfil de usuario se conserva en %1</translation>
    </message>
    <message>
        <source>%1 (see harlowe-preamp library --help)</source>
        <translation>%1 (véase harlowe-preamp library --help)</translation>
    </message>
    <message>
        <source>the library has no profile named &quot;%1&quot;</source>
        <translation>la biblioteca no tiene ningún perfil llamado &quot;%1&quot;</translation>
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
        <translation>uso: harlowe-preamp library ACTION [opciones]

La biblioteca de perfiles de harlowe-preamp-manager (la &quot;Biblioteca de
perfiles&quot; de la ventana).

  list                      los perfiles de la biblioteca: nombre, modelo,
                            guitarra, modificado, y por qué un archivo no se
                            puede usar
  add NAME [--notes TEXT] [--guitar TEXT] [--factory]
                            guarda el perfil de usuario del preamplificador
                            (en modo de fábrica, con --factory, su perfil de
                            fábrica) como NAME
  show NAME                 los detalles y valores principales de una entrada
  export NAME FILE          copia el archivo de perfil de la entrada, byte a
                            byte
  import FILE [--name NAME] copia un archivo de perfil en la biblioteca (con el
                            nombre del archivo salvo con --name)
  remove NAME               manda la entrada a la papelera (o, si la papelera
                            no puede tomarla, la borra) y dice cuál

  --format json             list y show en JSON
Los nombres se escriben con los caracteres de control escapados (\n, \t,
\xHH). Un NAME que empieza por &quot;-&quot; va tras &quot;--&quot;: library show -- -dash.
Estado de salida: 0 hecho, 1 línea de órdenes errónea, 2 no se encontró
preamplificador (add), 3 rechazado por la biblioteca.
</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name necesita un nombre</translation>
    </message>
    <message>
        <source>library needs an action: list, add, show, export, import or remove</source>
        <translation>library necesita una acción: list, add, show, export, import o remove</translation>
    </message>
    <message>
        <source>unknown library action %1</source>
        <translation>acción de library desconocida %1</translation>
    </message>
    <message>
        <source>library %1 takes %2 operand, not %3</source>
        <translation>library %1 lleva %2 operando, no %3</translation>
    </message>
    <message>
        <source>library %1 takes %2 operands, not %3</source>
        <translation>library %1 lleva %2 operandos, no %3</translation>
    </message>
    <message>
        <source>%1 is not an option of library %2</source>
        <translation>%1 no es una opción de library %2</translation>
    </message>
    <message>
        <source>library %1: a file name is empty</source>
        <translation>library %1: un nombre de archivo está vacío</translation>
    </message>
    <message>
        <source>moved to the trash: %1</source>
        <translation>enviado a la papelera: %1</translation>
    </message>
    <message>
        <source>deleted (the trash could not take it: %1)</source>
        <translation>borrado (la papelera no pudo tomarlo: %1)</translation>
    </message>
    <message>
        <source>the factory profile is stored in factory mode only</source>
        <translation>el perfil de fábrica solo se guarda en modo de fábrica</translation>
    </message>
    <message>
        <source>the library&apos;s &quot;%1&quot; is refused: %2</source>
        <translation>&quot;%1&quot; de la biblioteca se rechaza: %2</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>no se puede escribir la salida: %1</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrumpido</translation>
    </message>
    <message>
        <source>the preamp on %1 stopped answering while %2</source>
        <translation>el preamplificador en %1 dejó de responder durante %2</translation>
    </message>
    <message>
        <source>lost the preamp on %1 while %2</source>
        <translation>se perdió el preamplificador en %1 durante %2</translation>
    </message>
    <message>
        <source>%1 is locked by a program that has ended: remove %2 (as root) and try again</source>
        <translation>%1 está bloqueado por un programa que ya terminó: borre %2 (como root) y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>%1 is in use by another program: process %2</source>
        <translation>%1 lo usa otro programa: proceso %2</translation>
    </message>
    <message>
        <source>%1 is in use by another program: process %2 (%3)</source>
        <translation>%1 lo usa otro programa: proceso %2 (%3)</translation>
    </message>
    <message>
        <source>identifying it</source>
        <translation>la identificación</translation>
    </message>
    <message>
        <source>reading the profiles</source>
        <translation>leyendo los perfiles</translation>
    </message>
    <message>
        <source>reading back its profiles</source>
        <translation>la relectura de sus perfiles</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>restoring the factory profile</source>
        <translation>restaurando el perfil de fábrica</translation>
    </message>
    <message>
        <source>restoring the user profile</source>
        <translation>restaurando el perfil de usuario</translation>
    </message>
    <message>
        <source>taking the profile</source>
        <translation>la toma del perfil</translation>
    </message>
    <message>
        <source>restoring the profile</source>
        <translation>la restauración del perfil</translation>
    </message>
    <message>
        <source>lost the preamp on %1 before it stored %2: its stored profile is unchanged, but it plays a mix of the two until it is power-cycled or the restore is run again</source>
        <translation>se perdió el preamplificador en %1 antes de que guardara %2: su perfil guardado no cambió, pero suena una mezcla de los dos hasta que se apague y encienda o se repita la restauración</translation>
    </message>
    <message>
        <source>lost the preamp on %1 just after asking it to store %2: whether it did is not known; run the restore again</source>
        <translation>se perdió el preamplificador en %1 justo después de pedirle guardar %2: no se sabe si lo hizo; repita la restauración</translation>
    </message>
    <message>
        <source>lost the preamp on %1 after it stored %2, before the profile could be read back to confirm it</source>
        <translation>se perdió el preamplificador en %1 después de que guardara %2, antes de poder releer el perfil para confirmarlo</translation>
    </message>
    <message>
        <source>reading the profile back</source>
        <translation>releyendo el perfil</translation>
    </message>
    <message>
        <source>reading its profile back</source>
        <translation>la relectura de su perfil</translation>
    </message>
    <message>
        <source>the factory profile was stored but could not be confirmed: the preamp&apos;s answers left %1 unread</source>
        <translation>el perfil de fábrica se guardó pero no pudo confirmarse: las respuestas del preamplificador dejaron %1 sin leer</translation>
    </message>
    <message>
        <source>the user profile was stored but could not be confirmed: the preamp&apos;s answers left %1 unread</source>
        <translation>el perfil de usuario se guardó pero no pudo confirmarse: las respuestas del preamplificador dejaron %1 sin leer</translation>
    </message>
    <message>
        <source>the preamp does not hold the factory profile as sent, in %1</source>
        <translation>el preamplificador no tiene el perfil de fábrica tal como se envió, en %1</translation>
    </message>
    <message>
        <source>the preamp does not hold the user profile as sent, in %1</source>
        <translation>el preamplificador no tiene el perfil de usuario tal como se envió, en %1</translation>
    </message>
    <message>
        <source>the preamp on %1 stopped answering while %2: it did not finish within %3 s</source>
        <translation>el preamplificador en %1 dejó de responder durante %2: no terminó en %3 s</translation>
    </message>
    <message>
        <source>there is no serial port to scan (plug the preamp in, or name its device with --port)</source>
        <translation>no hay ningún puerto serie que buscar (conecte el preamplificador, o nombre su dispositivo con --port)</translation>
    </message>
    <message>
        <source>%1 answered as &quot;%2&quot;, which is no known preamp model</source>
        <translation>%1 respondió como &quot;%2&quot;, que no es ningún modelo de preamplificador conocido</translation>
    </message>
    <message>
        <source>permission denied on %1: this user may not read and write it</source>
        <translation>permiso denegado en %1: este usuario no puede leerlo ni escribirlo</translation>
    </message>
    <message>
        <source>permission denied on %1: join the group %2 (sudo usermod -aG %2 $USER) and log in again</source>
        <translation>permiso denegado en %1: únase al grupo %2 (sudo usermod -aG %2 $USER) y vuelva a iniciar sesión</translation>
    </message>
    <message>
        <source>nothing answered on %1 within %2 s</source>
        <translation>nada respondió en %1 en %2 s</translation>
    </message>
    <message>
        <source>nothing answered on %1</source>
        <translation>nada respondió en %1</translation>
    </message>
    <message>
        <source>%1 (the window harlowe-preamp-manager is running and may hold the preamp)</source>
        <translation>%1 (la ventana harlowe-preamp-manager está abierta y quizá ocupa el preamplificador)</translation>
    </message>
    <message>
        <source>no preamp found: %1</source>
        <translation>no se encontró preamplificador: %1</translation>
    </message>
    <message numerus="yes">
        <source>the factory profile was not read back whole: %1 unread, %n reply out of range skipped</source>
        <translation>
            <numerusform>el perfil de fábrica no se releyó entero: %1 sin leer, %n respuesta fuera de rango omitida</numerusform>
            <numerusform>el perfil de fábrica no se releyó entero: %1 sin leer, %n respuestas fuera de rango omitidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the factory profile was not read back whole: %1 unread, %n replies out of range skipped</source>
        <translation>
            <numerusform>el perfil de fábrica no se releyó entero: %1 sin leer, %n respuesta fuera de rango omitida</numerusform>
            <numerusform>el perfil de fábrica no se releyó entero: %1 sin leer, %n respuestas fuera de rango omitidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the user profile was not read back whole: %1 unread, %n reply out of range skipped</source>
        <translation>
            <numerusform>el perfil de usuario no se releyó entero: %1 sin leer, %n respuesta fuera de rango omitida</numerusform>
            <numerusform>el perfil de usuario no se releyó entero: %1 sin leer, %n respuestas fuera de rango omitidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the user profile was not read back whole: %1 unread, %n replies out of range skipped</source>
        <translation>
            <numerusform>el perfil de usuario no se releyó entero: %1 sin leer, %n respuesta fuera de rango omitida</numerusform>
            <numerusform>el perfil de usuario no se releyó entero: %1 sin leer, %n respuestas fuera de rango omitidas</numerusform>
        </translation>
    </message>
    <message>
        <source>factory profiles are saved in factory mode only, and there is no %1</source>
        <translation>los perfiles de fábrica solo se guardan en modo de fábrica, y no existe %1</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; no se escribió nada</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot load %1: %2</source>
        <translation>no se puede cargar %1: %2</translation>
    </message>
    <message>
        <source>%1 is both a file and a library profile: write ./%1 for the file or library:%1 for the profile</source>
        <translation>%1 es a la vez un archivo y un perfil de la biblioteca: escriba ./%1 para el archivo o library:%1 para el perfil</translation>
    </message>
    <message>
        <source>cannot read %1: no such file, and the library has no profile of that name</source>
        <translation>no se puede leer %1: no existe ese archivo, y la biblioteca no tiene un perfil con ese nombre</translation>
    </message>
    <message>
        <source>no file name given</source>
        <translation>no se indicó ningún nombre de archivo</translation>
    </message>
    <message>
        <source>larger than 1 MiB, too large for a profile</source>
        <translation>mayor de 1 MiB, demasiado grande para un perfil</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>no existe esa carpeta</translation>
    </message>
    <message>
        <source>the folder is not writable</source>
        <translation>no se puede escribir en la carpeta</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Puente</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>the soundboard pickup (under the guitar&apos;s top), not a human face</extracomment>
        <translation>Tapa</translation>
    </message>
    <message>
        <source>Bridge+Face</source>
        <translation>Puente+Tapa</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Graves</translation>
    </message>
    <message>
        <source>Midrange</source>
        <translation>Medios</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Agudos</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>type</source>
        <translation>tipo</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frecuencia</translation>
    </message>
    <message>
        <source>gain</source>
        <extracomment>a filter&apos;s boost or cut in dB</extracomment>
        <translation>ganancia</translation>
    </message>
    <message>
        <source>%1 Minimum</source>
        <extracomment>the bottom of a knob&apos;s range, as in &quot;Bass Minimum&quot;</extracomment>
        <translation>%1 mínimo</translation>
    </message>
    <message>
        <source>%1 Maximum</source>
        <extracomment>the top of a knob&apos;s range, as in &quot;Bass Maximum&quot;</extracomment>
        <translation>%1 máximo</translation>
    </message>
    <message>
        <source>Volume Virtual Centre</source>
        <translation>Volumen centro virtual</translation>
    </message>
    <message>
        <source>Input crossover</source>
        <translation>Cruce de entrada</translation>
    </message>
    <message>
        <source>Bass to Midrange crossover</source>
        <translation>Cruce graves/medios</translation>
    </message>
    <message>
        <source>Midrange to Treble crossover</source>
        <translation>Cruce medios/agudos</translation>
    </message>
    <message>
        <source>%1 frequency</source>
        <translation>%1 frecuencia</translation>
    </message>
    <message>
        <source>%1 Q</source>
        <translation>%1 Q</translation>
    </message>
    <message>
        <source>%1 filter %2 %3</source>
        <extracomment>%1 the group (&quot;Bass&quot;), %2 the filter&apos;s number, %3 its part (&quot;frequency&quot;)</extracomment>
        <translation>%1 filtro %2 %3</translation>
    </message>
    <message>
        <source>Battery %1</source>
        <translation>Batería %1</translation>
    </message>
    <message>
        <source>Battery %1 %2</source>
        <translation>Batería %1 %2</translation>
    </message>
    <message>
        <source>Tuner %1</source>
        <translation>Afinador %1</translation>
    </message>
    <message>
        <source>Label %1</source>
        <translation>Etiqueta %1</translation>
    </message>
    <message>
        <source>Codec %1</source>
        <translation>Códec %1</translation>
    </message>
    <message>
        <source>Codec %1 %2</source>
        <translation>Códec %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n field</source>
        <translation>
            <numerusform>%n campo</numerusform>
            <numerusform>%n campos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields</source>
        <translation>
            <numerusform>%n campo</numerusform>
            <numerusform>%n campos</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (see harlowe-preamp setlist --help)</source>
        <translation>%1 (véase harlowe-preamp setlist --help)</translation>
    </message>
    <message>
        <source>a song&apos;s place is a number from 1 to %1, not %2</source>
        <translation>el lugar de una canción es un número de 1 a %1, no %2</translation>
    </message>
    <message>
        <source>unknown setlist action %1</source>
        <translation>acción de setlist desconocida %1</translation>
    </message>
    <message>
        <source>setlist %1 takes %2 or %3 operands, not %4</source>
        <translation>setlist %1 lleva %2 o %3 operandos, no %4</translation>
    </message>
    <message>
        <source>setlist %1 takes %2 operand, not %4</source>
        <translation>setlist %1 lleva %2 operando, no %4</translation>
    </message>
    <message>
        <source>setlist %1 takes %2 operands, not %4</source>
        <translation>setlist %1 lleva %2 operandos, no %4</translation>
    </message>
    <message>
        <source>%1 is not an option of setlist %2</source>
        <translation>%1 no es una opción de setlist %2</translation>
    </message>
    <message>
        <source>the set list &quot;%1&quot; has no songs</source>
        <translation>el repertorio &quot;%1&quot; no tiene canciones</translation>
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
        <translation>Uso: harlowe-preamp setlist ACTION [OPERANDOS] [OPCIONES]

Los repertorios de la biblioteca: los perfiles de un concierto en el orden de
sus canciones.
  list [--format json]           los nombres de los repertorios
  show NAME [--format json]      las canciones, numeradas desde 1; una canción
                                 cuyo perfil ya no está en la biblioteca, o está
                                 dañado, lo dice
  create NAME                    un repertorio nuevo, vacío
  rename NAME NEW                da otro nombre al repertorio
  add NAME ENTRY [--notes TEXT] [--at N]
                                 añade el perfil ENTRY de la biblioteca como
                                 canción, en el lugar N (al final sin --at)
  move NAME FROM TO              mueve la canción del lugar FROM al lugar TO
  remove NAME [N]                quita la canción N, o sin N todo el repertorio
Nada de esto habla con el preamplificador.
</translation>
    </message>
    <message>
        <source>setlist needs an action: list, show, create, rename, add, move or remove</source>
        <translation>setlist necesita una acción: list, show, create, rename, add, move o remove</translation>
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
        <translation>uso: harlowe-preamp try NAME [opciones]

Prueba el perfil NAME de la biblioteca en el preamplificador, como &quot;Probar&quot; en
la biblioteca de la ventana: se relee el preamplificador, y solo se envían,
como cambios en vivo, los niveles, cruces, filtros y volumen centro en que NAME
difiere de lo que suena. No se guarda nada: el preamplificador vuelve a sonar
con su perfil de usuario guardado al encenderse. Después se relee lo que suena;
se nombra un campo que no suene tal como se envió (estado de salida 5). Un
perfil del otro modelo conserva los ajustes de puente+tapa y micrófono del
preamplificador, y lo dice en la salida de errores.
Imprime el número de cambios enviados.
</translation>
    </message>
    <message>
        <source>%1 is in use by another program</source>
        <translation>%1 lo usa otro programa</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a profile for the %2 model; this preamp is %3: its bridge+face and microphone settings stay as the preamp has them</source>
        <translation>&quot;%1&quot; es un perfil para el modelo %2; este preamplificador es %3: sus ajustes de puente+tapa y micrófono quedan como los tiene el preamplificador</translation>
    </message>
    <message numerus="yes">
        <source>%n change sent; nothing stored: the preamp plays its stored user profile again when it is switched on</source>
        <translation>
            <numerusform>%n cambio enviado; no se guarda nada: el preamplificador vuelve a sonar con su perfil de usuario guardado al encenderse</numerusform>
            <numerusform>%n cambios enviados; no se guarda nada: el preamplificador vuelve a sonar con su perfil de usuario guardado al encenderse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes sent; nothing stored: the preamp plays its stored user profile again when it is switched on</source>
        <translation>
            <numerusform>%n cambio enviado; no se guarda nada: el preamplificador vuelve a sonar con su perfil de usuario guardado al encenderse</numerusform>
            <numerusform>%n cambios enviados; no se guarda nada: el preamplificador vuelve a sonar con su perfil de usuario guardado al encenderse</numerusform>
        </translation>
    </message>
    <message>
        <source>usage: harlowe-preamp [options] COMMAND [ARGS]

Backs up, restores, inspects and compares the profiles of a Harlowe preamp from
a terminal, with the link, settings model and profile files of
harlowe-preamp-manager.

Commands:
</source>
        <translation>uso: harlowe-preamp [opciones] ORDEN [ARGUMENTOS]

Guarda, restaura, examina y compara los perfiles de un preamplificador Harlowe
desde una terminal, con el enlace, el modelo de ajustes y los archivos de
perfil de harlowe-preamp-manager.

Órdenes:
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
Antes de cada guardado (restore, history restore), lo que el preamplificador
tenía en ese perfil se conserva en el historial de la biblioteca, y la orden
dice dónde; --no-snapshot no conserva nada.

Opciones:
  --port PATH     busca primero en este dispositivo serie (repetible, en
                  orden)
  --no-scan       solo los dispositivos nombrados con --port, ningún puerto USB
  --demo[=2|3]    inicia un preamplificador simulado, modelo 2 (por defecto) o
                  3, y lo busca primero
  --timeout S     segundos de espera de la respuesta (10 por defecto)
  -v, --verbose   informa del progreso del enlace y del registro del programa
                  en la salida de errores
  -h, --help      esta ayuda; ORDEN --help muestra la de la orden
  --version       muestra la versión del programa
  --language L    habla el idioma L (de, es, ja, en, ...) en lugar del del
                  sistema

Estado de salida: 0 hecho; 1 línea de órdenes errónea, o en diff: los perfiles
difieren; 2 no se encontró preamplificador; 3 archivo rechazado o ilegible;
4 enlace con el preamplificador perdido a medio camino; 5 las respuestas del
preamplificador fueron incompletas, o no conservó lo restaurado.
</translation>
    </message>
    <message>
        <source>list the serial ports in scan order, and the one a
preamp answers on, with its model</source>
        <translation>lista los puertos serie en orden de búsqueda, y
aquel en que responde un preamplificador, con su
modelo</translation>
    </message>
    <message>
        <source>show the preamp&apos;s model, options, active profile</source>
        <translation>muestra el modelo, las opciones y el perfil activo</translation>
    </message>
    <message>
        <source>read the profiles back and print them</source>
        <translation>relee los perfiles y los muestra</translation>
    </message>
    <message>
        <source>save the user (or factory) profile to FILE</source>
        <translation>guarda el perfil de usuario (o de fábrica) en FILE</translation>
    </message>
    <message>
        <source>load FILE into the preamp&apos;s user (or factory)
profile, then read it back to confirm it</source>
        <translation>carga FILE en el perfil de usuario (o de fábrica)
y lo relee para confirmarlo</translation>
    </message>
    <message>
        <source>print the profile file FILE as JSON</source>
        <translation>muestra el archivo de perfil FILE en JSON</translation>
    </message>
    <message>
        <source>write the profile file OUT from a JSON profile</source>
        <translation>escribe el archivo de perfil OUT desde un JSON</translation>
    </message>
    <message>
        <source>list the fields in which two profiles differ; A
and B are profile files, library names, or user
or factory of the preamp</source>
        <translation>lista los campos en que dos perfiles difieren; A y
B son archivos de perfil, nombres de la
biblioteca, o user o factory del preamplificador</translation>
    </message>
    <message>
        <source>play the library&apos;s profile NAME on the preamp:
only the fields that differ are sent, nothing
is stored</source>
        <translation>prueba el perfil NAME de la biblioteca en el
preamplificador: solo se envían los campos que
difieren, no se guarda nada</translation>
    </message>
    <message>
        <source>the window&apos;s profile library: list, add NAME,
show NAME, export NAME FILE, import FILE,
remove NAME</source>
        <translation>la biblioteca de perfiles de la ventana: list,
add NAME, show NAME, export NAME FILE,
import FILE, remove NAME</translation>
    </message>
    <message>
        <source>the library&apos;s set lists: list, show NAME,
create NAME, rename NAME NEW, add NAME ENTRY,
move NAME FROM TO, remove NAME [N]</source>
        <translation>los repertorios de la biblioteca: list, show NAME,
create NAME, rename NAME NEW, add NAME ENTRY,
move NAME FROM TO, remove NAME [N]</translation>
    </message>
    <message>
        <source>what every store replaced: list, show N,
restore N, name N NAME</source>
        <translation>lo que cada guardado reemplazó: list, show N,
restore N, name N NAME</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>es un enlace</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it exists</source>
        <translation>ya existe</translation>
    </message>
</context>
<context>
    <name>FilterControls</name>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Q Factor</source>
        <translation>Factor Q</translation>
    </message>
</context>
<context>
    <name>FilterType</name>
    <message>
        <source>Low Pass</source>
        <translation>Paso bajo</translation>
    </message>
    <message>
        <source>High Pass</source>
        <translation>Paso alto</translation>
    </message>
    <message>
        <source>Band Pass</source>
        <translation>Paso banda</translation>
    </message>
    <message>
        <source>Notch</source>
        <extracomment>a filter that cuts one narrow band (to tame a feedback frequency)</extracomment>
        <translation>Rechazo de banda (notch)</translation>
    </message>
    <message>
        <source>Parametric EQ</source>
        <translation>EQ paramétrico</translation>
    </message>
    <message>
        <source>Low Shelf</source>
        <translation>Estante de graves</translation>
    </message>
    <message>
        <source>High Shelf</source>
        <translation>Estante de agudos</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Sin usar</translation>
    </message>
</context>
<context>
    <name>LinuxDriverInstaller</name>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <source>%1 cannot be looked at</source>
        <translation>no se puede examinar %1</translation>
    </message>
    <message>
        <source>%1 can be changed by users other than root</source>
        <translation>%1 lo pueden cambiar usuarios distintos de root</translation>
    </message>
    <message>
        <source>Added %1 to the group %2 that may use serial ports. This takes effect for programs started after the next login.</source>
        <translation>Se añadió %1 al grupo %2, que puede usar los puertos serie. Tiene efecto para los programas iniciados tras el próximo inicio de sesión.</translation>
    </message>
    <message>
        <source>Not run as root, because %1. Install the program from its package, or ask the administrator to add you to the group %2.</source>
        <translation>No se ejecutó como root porque %1. Instale el programa desde su paquete, o pida al administrador que le añada al grupo %2.</translation>
    </message>
    <message>
        <source>%1 is in the group %2 that may use serial ports. This takes effect for programs started after the next login.</source>
        <translation>%1 está en el grupo %2, que puede usar los puertos serie. Tiene efecto para los programas iniciados tras el próximo inicio de sesión.</translation>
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
        <translation>%1: nada que mostrar.</translation>
    </message>
    <message>
        <source>%1: flat at %2.</source>
        <translation>%1: plano en %2.</translation>
    </message>
    <message>
        <source>%1: %2 at %3, %4 at %5, highest %6 at %7, lowest %8 at %9.</source>
        <translation>%1: %2 en %3, %4 en %5, máximo %6 en %7, mínimo %8 en %9.</translation>
    </message>
</context>
<context>
    <name>PortAccessNote</name>
    <message>
        <source>Permission denied on %1: click &quot;Install/Update USB Driver&quot; below.</source>
        <translation>Permiso denegado en %1: pulse «Instalar/actualizar controlador USB» abajo.</translation>
    </message>
    <message>
        <source>Permission denied on %1: click &quot;Install/Update USB Driver&quot; below, or join the group %2.</source>
        <translation>Permiso denegado en %1: pulse «Instalar/actualizar controlador USB» abajo, o únase al grupo %2.</translation>
    </message>
    <message>
        <source>%1 is locked by a program that has ended: remove %2 (as root) to reach the preamp from here.</source>
        <translation>%1 está bloqueado por un programa que ya terminó: borre %2 (como root) para llegar al preamplificador desde aquí.</translation>
    </message>
    <message>
        <source>%1 is in use by another program (%2, process %3): close it to reach the preamp from here.</source>
        <translation>%1 lo usa otro programa (%2, proceso %3): ciérrelo para llegar al preamplificador desde aquí.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close it to reach the preamp from here.</source>
        <translation>%1 lo usa otro programa: ciérrelo para llegar al preamplificador desde aquí.</translation>
    </message>
</context>
<context>
    <name>ProfileCompare</name>
    <message>
        <source>Bridge</source>
        <translation>Puente</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Tapa</translation>
    </message>
    <message>
        <source>Bridge+Face</source>
        <translation>Puente+Tapa</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Mic</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Graves</translation>
    </message>
    <message>
        <source>Midrange</source>
        <translation>Medios</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Agudos</translation>
    </message>
    <message>
        <source>Output EQ</source>
        <translation>EQ de salida</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Volume Centre</source>
        <translation>Volumen centro</translation>
    </message>
    <message>
        <source>Input Xover</source>
        <translation>Cruce de entrada</translation>
    </message>
    <message>
        <source>Bass to Midrange Xover</source>
        <translation>Cruce graves/medios</translation>
    </message>
    <message>
        <source>Midrange to Treble Xover</source>
        <translation>Cruce medios/agudos</translation>
    </message>
    <message>
        <source>Xover %1</source>
        <translation>Cruce %1</translation>
    </message>
    <message>
        <source>Filter %1</source>
        <translation>Filtro %1</translation>
    </message>
    <message>
        <source>Anti-Clockwise</source>
        <translation>Todo a la izquierda</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Todo a la derecha</translation>
    </message>
    <message>
        <source>Knob Step %1</source>
        <translation>Paso %1 del mando</translation>
    </message>
    <message>
        <source>two-way</source>
        <translation>dos vías</translation>
    </message>
    <message>
        <source>three-way</source>
        <translation>tres vías</translation>
    </message>
    <message>
        <source>unknown model</source>
        <translation>modelo desconocido</translation>
    </message>
</context>
<context>
    <name>ProfileJsonReader</name>
    <message>
        <source>an object {...} is needed</source>
        <translation>se necesita un objeto {...}</translation>
    </message>
    <message>
        <source>no such field</source>
        <translation>no existe ese campo</translation>
    </message>
    <message>
        <source>a list [...] is needed</source>
        <translation>se necesita una lista [...]</translation>
    </message>
    <message>
        <source>a list of %1 entries is needed, not %2</source>
        <translation>se necesita una lista de %1 elementos, no de %2</translation>
    </message>
    <message>
        <source>a text of %1 hex digits is needed</source>
        <translation>se necesita un texto de %1 dígitos hexadecimales</translation>
    </message>
    <message>
        <source>missing (the list is too short)</source>
        <translation>falta (la lista es demasiado corta)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>falta</translation>
    </message>
    <message>
        <source>a number is needed</source>
        <translation>se necesita un número</translation>
    </message>
    <message>
        <source>a whole number from 0 to %1 is needed</source>
        <translation>se necesita un número entero de 0 a %1</translation>
    </message>
    <message>
        <source>a text of at most %1 characters, each of code 0 to 255, is needed</source>
        <translation>se necesita un texto de %1 caracteres como máximo, cada uno con un código de 0 a 255</translation>
    </message>
    <message>
        <source>one of &quot;Low Pass&quot;, &quot;High Pass&quot;, &quot;Band Pass&quot;, &quot;Notch&quot;, &quot;Parametric EQ&quot;, &quot;Low Shelf&quot;, &quot;High Shelf&quot; or &quot;Not Used&quot; is needed</source>
        <extracomment>The quoted names are the file&apos;s own words: they stay in English.</extracomment>
        <translation>se necesita uno de los nombres &quot;Low Pass&quot;, &quot;High Pass&quot;, &quot;Band Pass&quot;, &quot;Notch&quot;, &quot;Parametric EQ&quot;, &quot;Low Shelf&quot;, &quot;High Shelf&quot; o &quot;Not Used&quot;</translation>
    </message>
    <message>
        <source>does not match type %1 (%2)</source>
        <translation>no coincide con el tipo %1 (%2)</translation>
    </message>
    <message>
        <source>does not match type %1</source>
        <translation>no coincide con el tipo %1</translation>
    </message>
    <message>
        <source>%1 is no filter type: 0 (Low Pass) to 7 (Not Used), or with &quot;typeName&quot;: &quot;%2&quot; a code the preamp does not know</source>
        <extracomment>&quot;typeName&quot;, &quot;unknown&quot; and the names of the types are the file&apos;s own words: they stay in English.</extracomment>
        <translation>%1 no es un tipo de filtro: 0 (Low Pass) a 7 (Not Used), o con &quot;typeName&quot;: &quot;%2&quot; un código que el preamplificador no conoce</translation>
    </message>
    <message>
        <source>a text is needed</source>
        <translation>se necesita un texto</translation>
    </message>
    <message>
        <source>without &quot;bytes&quot;, the state must be &quot;user&quot;, &quot;factory&quot; or &quot;unsigned&quot;</source>
        <extracomment>&quot;bytes&quot;, &quot;user&quot;, &quot;factory&quot; and &quot;unsigned&quot; are the file&apos;s own words: they stay in English.</extracomment>
        <translation>sin &quot;bytes&quot;, el estado debe ser &quot;user&quot;, &quot;factory&quot; o &quot;unsigned&quot;</translation>
    </message>
    <message>
        <source>given twice; each field must be given once</source>
        <translation>indicado dos veces; cada campo debe indicarse una sola vez</translation>
    </message>
    <message>
        <source>not JSON: %1 at character %2</source>
        <extracomment>%1 is the JSON reader&apos;s own reason, %2 a position in the file.</extracomment>
        <translation>no es JSON: %1 en el carácter %2</translation>
    </message>
    <message>
        <source>a profile must be a JSON object {...}</source>
        <translation>un perfil debe ser un objeto JSON {...}</translation>
    </message>
</context>
<context>
    <name>ProfileLibrary</name>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>No se puede leer %1: %2.</translation>
    </message>
    <message>
        <source>%1 is a folder; nothing was written.</source>
        <translation>%1 es una carpeta; no se escribió nada.</translation>
    </message>
    <message>
        <source>%1 is not a regular file; nothing was written.</source>
        <translation>%1 no es un archivo normal; no se escribió nada.</translation>
    </message>
    <message>
        <source>%1 is a link; the library does not write through links.</source>
        <translation>%1 es un enlace; la biblioteca no escribe a través de enlaces.</translation>
    </message>
    <message>
        <source>The library already has a file %1.</source>
        <translation>La biblioteca ya tiene un archivo %1.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>No se puede escribir %1: %2.</translation>
    </message>
    <message>
        <source>Not a profile file: longer than a profile.</source>
        <translation>No es un archivo de perfil: más largo que un perfil.</translation>
    </message>
    <message>
        <source>Not a profile file: no preamp model %1.</source>
        <translation>No es un archivo de perfil: no hay modelo de preamplificador %1.</translation>
    </message>
    <message>
        <source>Damaged: the file is cut off (%1 of %2 bytes).</source>
        <translation>Dañado: el archivo está cortado (%1 de %2 bytes).</translation>
    </message>
    <message>
        <source>Damaged: it holds a value that is not a number.</source>
        <translation>Dañado: tiene un valor que no es un número.</translation>
    </message>
    <message>
        <source>Damaged: its values no longer match its signature.</source>
        <translation>Dañado: sus valores ya no coinciden con su firma.</translation>
    </message>
    <message>
        <source>Its notes file is damaged: %1</source>
        <translation>Su archivo de notas está dañado: %1</translation>
    </message>
    <message>
        <source>The library folder %1 cannot be read: %2.</source>
        <translation>No se puede leer la carpeta de la biblioteca %1: %2.</translation>
    </message>
    <message>
        <source>Its file name is not UTF-8 text: rename the file to use it.</source>
        <translation>Su nombre de archivo no es texto UTF-8: cambie el nombre del archivo para usarlo.</translation>
    </message>
    <message>
        <source>The library has no profile named &quot;%1&quot;.</source>
        <translation>La biblioteca no tiene ningún perfil llamado «%1».</translation>
    </message>
    <message>
        <source>A profile needs a name.</source>
        <translation>Un perfil necesita un nombre.</translation>
    </message>
    <message>
        <source>The library already has a profile named &quot;%1&quot;.</source>
        <translation>La biblioteca ya tiene un perfil llamado «%1».</translation>
    </message>
    <message>
        <source>The library folder %1 cannot be created.</source>
        <translation>No se puede crear la carpeta de la biblioteca %1.</translation>
    </message>
    <message>
        <source>The profile holds a value that is not a number; it is not stored.</source>
        <translation>El perfil tiene un valor que no es un número; no se guarda.</translation>
    </message>
    <message>
        <source>%1 is not imported. %2</source>
        <translation>%1 no se importa. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed: %2.</source>
        <translation>No se puede cambiar el nombre de «%1»: %2.</translation>
    </message>
    <message>
        <source>the trash folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta de la papelera %1</translation>
    </message>
    <message>
        <source>the trash is on another disk</source>
        <translation>la papelera está en otro disco</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>the trash has no free name for %1</source>
        <translation>la papelera no tiene un nombre libre para %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be deleted.</source>
        <translation>No se puede borrar «%1».</translation>
    </message>
</context>
<context>
    <name>ProfileOps</name>
    <message>
        <source>Sorry. Cannot load that.</source>
        <translation>Lo siento. No se puede cargar.</translation>
    </message>
    <message>
        <source>File does not hold valid info.</source>
        <translation>El archivo no contiene datos válidos.</translation>
    </message>
    <message>
        <source>File is not marked for Factory profile</source>
        <translation>El archivo no está marcado como perfil de fábrica</translation>
    </message>
</context>
<context>
    <name>PutBack</name>
    <message>
        <source>No preamp is connected.</source>
        <translation>No hay ningún preamplificador conectado.</translation>
    </message>
    <message>
        <source>The snapshot was not taken as a profile.</source>
        <translation>La instantánea no se tomó como perfil.</translation>
    </message>
    <message>
        <source>Not stored in the preamp</source>
        <translation>No guardado en el preamplificador</translation>
    </message>
    <message>
        <source>Stored in the preamp</source>
        <translation>Guardado en el preamplificador</translation>
    </message>
    <message>
        <source>The preamp holds otherwise: %1</source>
        <translation>El preamplificador tiene otra cosa: %1</translation>
    </message>
    <message>
        <source>The preamp went away before it confirmed the store</source>
        <translation>El preamplificador desapareció antes de confirmar el guardado</translation>
    </message>
</context>
<context>
    <name>SetLists</name>
    <message>
        <source>The set list %1 has no song %2; it has %3.</source>
        <translation>El repertorio %1 no tiene canción %2; tiene %3.</translation>
    </message>
    <message>
        <source>The set lists&apos; folder %1 cannot be read.</source>
        <translation>No se puede leer la carpeta de los repertorios %1.</translation>
    </message>
    <message>
        <source>There is no set list %1.</source>
        <translation>No existe el repertorio %1.</translation>
    </message>
    <message>
        <source>The set list %1 cannot be read: %2.</source>
        <translation>No se puede leer el repertorio %1: %2.</translation>
    </message>
    <message>
        <source>The set list %1 is damaged: it is too big.</source>
        <translation>El repertorio %1 está dañado: es demasiado grande.</translation>
    </message>
    <message>
        <source>The set list %1 is damaged: %2</source>
        <translation>El repertorio %1 está dañado: %2</translation>
    </message>
    <message>
        <source>it is not a set list file.</source>
        <translation>no es un archivo de repertorio.</translation>
    </message>
    <message>
        <source>it was written by another version of the program.</source>
        <translation>lo escribió otra versión del programa.</translation>
    </message>
    <message>
        <source>its name or its songs are missing.</source>
        <translation>faltan su nombre o sus canciones.</translation>
    </message>
    <message>
        <source>song %1 is not a library entry&apos;s name.</source>
        <translation>la canción %1 no es el nombre de una entrada de la biblioteca.</translation>
    </message>
    <message>
        <source>A set list needs a name.</source>
        <translation>Un repertorio necesita un nombre.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>There is a set list %1 already.</source>
        <translation>Ya existe un repertorio %1.</translation>
    </message>
    <message>
        <source>The set list %1 cannot be removed.</source>
        <translation>No se puede quitar el repertorio %1.</translation>
    </message>
    <message>
        <source>A song can go at places 1 to %1 of the set list %2.</source>
        <translation>Una canción puede ir en los lugares 1 a %1 del repertorio %2.</translation>
    </message>
    <message>
        <source>not in the library</source>
        <translation>no está en la biblioteca</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>dañado</translation>
    </message>
</context>
<context>
    <name>SliderAccess</name>
    <message>
        <source>, beyond the slider</source>
        <translation>, fuera del deslizador</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Mixed Peak: %1</source>
        <translation>Pico mezcla: %1</translation>
    </message>
    <message>
        <source>Output Peak: %1</source>
        <translation>Pico salida: %1</translation>
    </message>
    <message>
        <source>Audio Processing Peak Usage: %1</source>
        <translation>Uso máx. del proceso de audio: %1</translation>
    </message>
    <message>
        <source>Audio Memory Block Peak: %1</source>
        <translation>Bloques de memoria de audio máx.: %1</translation>
    </message>
    <message>
        <source>Battery: %1</source>
        <translation>Batería: %1</translation>
    </message>
</context>
<context>
    <name>StoreGuard</name>
    <message>
        <source>factory</source>
        <translation>de fábrica</translation>
    </message>
    <message>
        <source>user</source>
        <translation>de usuario</translation>
    </message>
    <message>
        <source>Not stored: what the preamp holds in its %1 profile is not known, because its profiles have not been read back whole since it was connected.</source>
        <translation>No guardado: no se sabe qué tiene el preamplificador en su perfil %1, porque sus perfiles no se han releído enteros desde que se conectó.</translation>
    </message>
    <message>
        <source>Not stored: what the preamp holds in its %1 profile cannot be kept, because it holds a value that is not a number.</source>
        <translation>No guardado: lo que el preamplificador tiene en su perfil %1 no puede conservarse, porque tiene un valor que no es un número.</translation>
    </message>
    <message>
        <source>Not stored: what the preamp held could not be kept first. %1</source>
        <translation>No guardado: lo que tenía el preamplificador no pudo conservarse antes. %1</translation>
    </message>
    <message>
        <source>Not stored: what the preamp holds in its %1 profile could not be read back first: %2.</source>
        <translation>No guardado: no se pudo releer primero qué tiene el preamplificador en su perfil %1: %2.</translation>
    </message>
    <message>
        <source>its answers were cut short or out of range</source>
        <translation>sus respuestas se cortaron o estaban fuera de rango</translation>
    </message>
    <message>
        <source>The preamp&apos;s stored factory profile is as it was.</source>
        <translation>El perfil de fábrica guardado del preamplificador sigue como estaba.</translation>
    </message>
    <message>
        <source>The preamp plays the settings sent, but its stored user profile is as it was.</source>
        <translation>El preamplificador suena con los ajustes enviados, pero su perfil de usuario guardado sigue como estaba.</translation>
    </message>
</context>
<context>
    <name>StoreHistory</name>
    <message>
        <source>%1 is a link; the history does not write through links.</source>
        <translation>%1 es un enlace; el historial no escribe a través de enlaces.</translation>
    </message>
    <message>
        <source>%1 is in the way of the history.</source>
        <translation>%1 estorba al historial.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>No se puede escribir %1: %2.</translation>
    </message>
    <message>
        <source>The history folder %1 cannot be read: %2.</source>
        <translation>No se puede leer la carpeta del historial %1: %2.</translation>
    </message>
    <message>
        <source>The history folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta del historial %1.</translation>
    </message>
    <message>
        <source>The history has no free file name.</source>
        <translation>El historial no tiene ningún nombre de archivo libre.</translation>
    </message>
    <message>
        <source>What the preamp held in its %1 profile before %2 (%3).</source>
        <translation>Lo que el preamplificador tenía en su perfil %1 antes de %2 (%3).</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>de fábrica</translation>
    </message>
    <message>
        <source>user</source>
        <translation>de usuario</translation>
    </message>
</context>
<context>
    <name>hpm::ApplyCheck</name>
    <message>
        <source>Stored in the preamp</source>
        <translation>Guardado en el preamplificador</translation>
    </message>
    <message>
        <source>Not stored in the preamp</source>
        <translation>No guardado en el preamplificador</translation>
    </message>
    <message>
        <source>%1: applied %2, preamp %3</source>
        <translation>%1: aplicado %2, preamplificador %3</translation>
    </message>
    <message>
        <source>%1: applied %2, the preamp holds %3</source>
        <translation>%1: aplicado %2, el preamplificador tiene %3</translation>
    </message>
    <message>
        <source>the preamp refused to save (it answered “%1”)</source>
        <translation>el preamplificador se negó a guardar (respondió «%1»)</translation>
    </message>
    <message>
        <source>the preamp did not answer the save</source>
        <translation>el preamplificador no respondió al guardado</translation>
    </message>
    <message>
        <source>Not confirmed by the preamp (no answer for %1)</source>
        <translation>No confirmado por el preamplificador (sin respuesta para %1)</translation>
    </message>
    <message>
        <source>Not confirmed by the preamp (%1)</source>
        <translation>No confirmado por el preamplificador (%1)</translation>
    </message>
    <message>
        <source>Differs in the preamp: </source>
        <translation>Difiere en el preamplificador: </translation>
    </message>
</context>
<context>
    <name>hpm::BatteryGauge</name>
    <message>
        <source>not reported</source>
        <translation>no informado</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>%1, low</source>
        <translation>%1, baja</translation>
    </message>
</context>
<context>
    <name>hpm::CurveEditor</name>
    <message>
        <source>EQ Curve Controls</source>
        <translation>Curva de EQ</translation>
    </message>
    <message>
        <source>Filter Type</source>
        <translation>Tipo de filtro</translation>
    </message>
    <message>
        <source>Filter type</source>
        <translation>Tipo de filtro</translation>
    </message>
    <message>
        <source>Anti-Clockwise Parameters</source>
        <translation>Ajustes todo a la izquierda</translation>
    </message>
    <message>
        <source>Clockwise Parameters</source>
        <translation>Ajustes todo a la derecha</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Q Factor</source>
        <translation>Factor Q</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Anti-Clockwise %1</source>
        <translation>Todo a la izquierda %1</translation>
    </message>
    <message>
        <source>Clockwise %1</source>
        <translation>Todo a la derecha %1</translation>
    </message>
    <message>
        <source>Anti-clockwise</source>
        <translation>Todo a la izquierda</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Todo a la derecha</translation>
    </message>
</context>
<context>
    <name>hpm::DbScale</name>
    <message>
        <source>Level scale</source>
        <translation>Escala de nivel</translation>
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
        <translation>Activado</translation>
    </message>
    <message>
        <source>%1 is held, beyond this slider&apos;s range of %2 to %3: the slider stands at its nearest end. Moving the slider replaces the value.</source>
        <translation>Se tiene %1, fuera del rango de %2 a %3 de este deslizador: el deslizador está en su extremo más cercano. Moverlo reemplaza el valor.</translation>
    </message>
    <message>
        <source>%1 is held, between this slider&apos;s steps of %2: the slider stands at the nearest step. Moving the slider replaces the value.</source>
        <translation>Se tiene %1, entre los pasos de %2 de este deslizador: el deslizador está en el paso más cercano. Moverlo reemplaza el valor.</translation>
    </message>
    <message>
        <source>%1, lowest</source>
        <translation>%1, el más bajo</translation>
    </message>
    <message>
        <source>%1, highest</source>
        <translation>%1, el más alto</translation>
    </message>
</context>
<context>
    <name>hpm::DriverInstallFlow</name>
    <message>
        <source>USB Serial driver, ignore warnings please.</source>
        <translation>Controlador serie USB: ignore los avisos, por favor.</translation>
    </message>
    <message>
        <source>Brief install will commence when you hit OK</source>
        <translation>Una breve instalación empezará al pulsar Aceptar</translation>
    </message>
    <message>
        <source>USB Serial driver information install appears to have failed.</source>
        <translation>La instalación del controlador serie USB parece haber fallado.</translation>
    </message>
    <message>
        <source>Ignore this if preamp connects successfully</source>
        <translation>Ignore esto si el preamplificador se conecta</translation>
    </message>
</context>
<context>
    <name>hpm::EditHistory</name>
    <message>
        <source>Filter Type</source>
        <translation>Tipo de filtro</translation>
    </message>
</context>
<context>
    <name>hpm::EditorDialog</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Usuario</translation>
    </message>
    <message>
        <source>&amp;Factory</source>
        <translation>&amp;Fábrica</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo the last change on the Edit tab (Ctrl+Z)</source>
        <translation>Deshacer el último cambio de la pestaña Editar (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z or Ctrl+Y)</source>
        <translation>Rehacer (Ctrl+Mayús+Z o Ctrl+Y)</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Changed since Apply</source>
        <translation>Cambiado desde Aplicar</translation>
    </message>
    <message>
        <source>Checking with the preamp…</source>
        <translation>Comprobando con el preamplificador…</translation>
    </message>
    <message>
        <source>%1 as a bandwidth</source>
        <translation>%1 como ancho de banda</translation>
    </message>
    <message>
        <source>Level %1 Minimum</source>
        <translation>Nivel %1 mínimo</translation>
    </message>
    <message>
        <source>Level %1 Maximum</source>
        <translation>Nivel %1 máximo</translation>
    </message>
    <message>
        <source>Filter Type</source>
        <translation>Tipo de filtro</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Q Factor</source>
        <translation>Factor Q</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Filter %1 at knob position %2: %3</source>
        <translation>Filtro %1 en la posición %2 del mando: %3</translation>
    </message>
    <message>
        <source>Crossover %1 Frequency</source>
        <translation>Cruce %1 frecuencia</translation>
    </message>
    <message>
        <source>Crossover %1 Q</source>
        <translation>Cruce %1 Q</translation>
    </message>
    <message>
        <source>Virtual Centre</source>
        <translation>Centro virtual</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>BW…</source>
        <extracomment>short for bandwidth, on a small button beside a Q box</extracomment>
        <translation>AB…</translation>
    </message>
    <message>
        <source>Enter this Q as a bandwidth in octaves</source>
        <translation>Introducir este Q como ancho de banda en octavas</translation>
    </message>
</context>
<context>
    <name>hpm::InfoFrame</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Mixed Peak: -(infinity)dB</source>
        <translation>Pico mezcla: -(infinito)dB</translation>
    </message>
    <message>
        <source>Output Peak: -(infinity)dB</source>
        <translation>Pico salida: -(infinito)dB</translation>
    </message>
    <message>
        <source>Batttery: nV</source>
        <translation>Batería: nV</translation>
    </message>
    <message>
        <source>Audio Processing Peak Usage: x%</source>
        <translation>Uso máx. del proceso de audio: x%</translation>
    </message>
    <message>
        <source>Audio Memory Block Peak: n</source>
        <translation>Bloques de memoria de audio máx.: n</translation>
    </message>
</context>
<context>
    <name>hpm::LevelMeter</name>
    <message>
        <source>no signal</source>
        <translation>sin señal</translation>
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
        <translation>Estado en vivo</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Mezcla</translation>
    </message>
    <message>
        <source>Mixed peak level</source>
        <translation>Nivel de pico de la mezcla</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Output peak level</source>
        <translation>Nivel de pico de salida</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Battery voltage</source>
        <translation>Tensión de la batería</translation>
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
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Guitar:</source>
        <translation>&amp;Guitarra:</translation>
    </message>
    <message>
        <source>N&amp;otes:</source>
        <translation>N&amp;otas:</translation>
    </message>
    <message>
        <source>Profile Library</source>
        <translation>Biblioteca de perfiles</translation>
    </message>
    <message>
        <source>Preamp profiles (*.pmprf)</source>
        <translation>Perfiles de preamplificador (*.pmprf)</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Exportar perfil</translation>
    </message>
    <message>
        <source>Import Profiles</source>
        <translation>Importar perfiles</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Search the library</source>
        <translation>Buscar en la biblioteca</translation>
    </message>
    <message>
        <source>Library profiles</source>
        <translation>Perfiles de la biblioteca</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Guitarra</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>&amp;Add Preamp Profile…</source>
        <translation>&amp;Añadir perfil del preamplificador…</translation>
    </message>
    <message>
        <source>Add &amp;Factory Profile…</source>
        <translation>Añadir perfil de &amp;fábrica…</translation>
    </message>
    <message>
        <source>&amp;Import Files…</source>
        <translation>&amp;Importar archivos…</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>E&amp;xportar…</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>Cambiar &amp;nombre…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Response curves</source>
        <translation>Curvas de respuesta</translation>
    </message>
    <message>
        <source>&amp;Mix</source>
        <translation>&amp;Mezcla</translation>
    </message>
    <message>
        <source>Mix response</source>
        <translation>Respuesta de la mezcla</translation>
    </message>
    <message>
        <source>T&amp;one</source>
        <translation>&amp;Tono</translation>
    </message>
    <message>
        <source>Tone response</source>
        <translation>Respuesta del tono</translation>
    </message>
    <message>
        <source>EQ C&amp;urve</source>
        <translation>C&amp;urva de EQ</translation>
    </message>
    <message>
        <source>EQ curve response</source>
        <translation>Respuesta de la curva de EQ</translation>
    </message>
    <message>
        <source>&amp;Values:</source>
        <translation>&amp;Valores:</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Compare &amp;with:</source>
        <translation>Comparar &amp;con:</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Comparar con</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>Co&amp;mparar</translation>
    </message>
    <message>
        <source>&amp;Try on the Preamp</source>
        <translation>&amp;Probar en el preamplificador</translation>
    </message>
    <message>
        <source>Store history</source>
        <translation>Historial de guardados</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Replaced by</source>
        <translation>Reemplazado por</translation>
    </message>
    <message>
        <source>&amp;Put Back</source>
        <translation>&amp;Devolver</translation>
    </message>
    <message>
        <source>Store this snapshot in the preamp again; what the preamp holds now is kept in the history first</source>
        <translation>Volver a guardar esta instantánea en el preamplificador; lo que tiene ahora se conserva antes en el historial</translation>
    </message>
    <message>
        <source>Name as &amp;Entry…</source>
        <translation>Nombrar como &amp;entrada…</translation>
    </message>
    <message>
        <source>Keep this snapshot as a library profile of its own</source>
        <translation>Conservar esta instantánea como perfil propio de la biblioteca</translation>
    </message>
    <message>
        <source>Library or history</source>
        <translation>Biblioteca o historial</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Biblioteca</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Conservar</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>A/B (F&amp;5)</source>
        <translation>A/B (F&amp;5)</translation>
    </message>
    <message>
        <source>Store the tried profile as the preamp&apos;s user profile</source>
        <translation>Guardar el perfil probado como perfil de usuario del preamplificador</translation>
    </message>
    <message>
        <source>Play the stored user profile again and end trying</source>
        <translation>Volver al perfil de usuario guardado y terminar la prueba</translation>
    </message>
    <message>
        <source>Switch between the tried and the stored profile (F5)</source>
        <translation>Alternar entre el perfil probado y el guardado (F5)</translation>
    </message>
    <message>
        <source>Library message</source>
        <translation>Mensaje de la biblioteca</translation>
    </message>
    <message>
        <source>The preamp went away while &quot;%1&quot; was being stored: until it is switched off it may play part of it, and it has kept either its previous user profile or all of &quot;%1&quot;.</source>
        <translation>El preamplificador desapareció mientras se guardaba «%1»: hasta que se apague puede sonar una parte, y ha conservado o bien su perfil de usuario anterior o bien todo «%1».</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>dañado</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>not a profile</source>
        <translation>no es un perfil</translation>
    </message>
    <message>
        <source>%1 (file %2)</source>
        <translation>%1 (archivo %2)</translation>
    </message>
    <message>
        <source>%1 (other model)</source>
        <translation>%1 (otro modelo)</translation>
    </message>
    <message>
        <source>The library is empty. Add the preamp&apos;s profile or import profile files.</source>
        <translation>La biblioteca está vacía. Añada el perfil del preamplificador o importe archivos de perfil.</translation>
    </message>
    <message>
        <source>No profile selected.</source>
        <translation>Ningún perfil seleccionado.</translation>
    </message>
    <message>
        <source>A profile for the %1 model; this preamp is %2.</source>
        <translation>Un perfil para el modelo %1; este preamplificador es %2.</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Notas: %1</translation>
    </message>
    <message>
        <source>Bridge, clockwise</source>
        <translation>Puente, todo a la derecha</translation>
    </message>
    <message>
        <source>Face, clockwise</source>
        <translation>Tapa, todo a la derecha</translation>
    </message>
    <message>
        <source>All at max</source>
        <translation>Todo al máximo</translation>
    </message>
    <message>
        <source>All at min</source>
        <translation>Todo al mínimo</translation>
    </message>
    <message>
        <source>Anti-clockwise</source>
        <translation>Todo a la izquierda</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Todo a la derecha</translation>
    </message>
    <message>
        <source>The preamp&apos;s user profile</source>
        <translation>El perfil de usuario del preamplificador</translation>
    </message>
    <message>
        <source>The preamp&apos;s factory profile</source>
        <translation>El perfil de fábrica del preamplificador</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Fábrica</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>No store has replaced anything yet. Before every store, what the preamp held is kept here.</source>
        <translation>Ningún guardado ha reemplazado nada todavía. Antes de cada guardado, lo que tenía el preamplificador se conserva aquí.</translation>
    </message>
    <message>
        <source>No snapshot selected.</source>
        <translation>Ninguna instantánea seleccionada.</translation>
    </message>
    <message>
        <source>What the %1 profile held before %2, %3</source>
        <translation>Lo que tenía el perfil %1 antes de %2, %3</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>de fábrica</translation>
    </message>
    <message>
        <source>user</source>
        <translation>de usuario</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Devolver</translation>
    </message>
    <message>
        <source>Store the %1 profile as it was before %2 (%3)? What the preamp holds now is kept in the history first.</source>
        <translation>¿Guardar el perfil %1 como estaba antes de %2 (%3)? Lo que tiene ahora el preamplificador se conserva antes en el historial.</translation>
    </message>
    <message>
        <source>Putting back the %1 profile of %2…</source>
        <translation>Devolviendo el perfil %1 de %2…</translation>
    </message>
    <message>
        <source>Name the Snapshot</source>
        <translation>Nombrar la instantánea</translation>
    </message>
    <message>
        <source>&quot;%1&quot; added to the library.</source>
        <translation>«%1» añadido a la biblioteca.</translation>
    </message>
    <message>
        <source>Switch the preamp to its user profile first</source>
        <translation>Pase antes el preamplificador a su perfil de usuario</translation>
    </message>
    <message>
        <source>Add the Factory Profile</source>
        <translation>Añadir el perfil de fábrica</translation>
    </message>
    <message>
        <source>Add the Preamp&apos;s Profile</source>
        <translation>Añadir el perfil del preamplificador</translation>
    </message>
    <message>
        <source>Imported: %1.</source>
        <translation>Importado: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exported to %2.</source>
        <translation>«%1» exportado a %2.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; changed.</source>
        <translation>«%1» modificado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;.</source>
        <translation>«%1» ahora se llama «%2».</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from the library?</source>
        <translation>¿Borrar «%1» de la biblioteca?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; moved to the trash (%2).</source>
        <translation>«%1» enviado a la papelera (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; deleted: the trash could not take it (%2).</source>
        <translation>«%1» borrado: la papelera no pudo tomarlo (%2).</translation>
    </message>
    <message>
        <source>the snapshot of %1</source>
        <translation>la instantánea de %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and %2 sound the same.</source>
        <translation>«%1» y %2 suenan igual.</translation>
    </message>
    <message>
        <source>Model %1 → %2</source>
        <translation>Modelo %1 → %2</translation>
    </message>
    <message>
        <source>Solid: &quot;%1&quot;; dashed: %2.</source>
        <translation>Continua: «%1»; discontinua: %2.</translation>
    </message>
    <message>
        <source>Other Model</source>
        <translation>Otro modelo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a profile for the %2 model; this preamp is %3. Its bridge+face and microphone settings are left as the preamp has them. %4 it anyway?</source>
        <translation>«%1» es un perfil para el modelo %2; este preamplificador es %3. Sus ajustes de puente+tapa y micrófono quedan como los tiene el preamplificador. ¿%4 de todos modos?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the library.</source>
        <translation>«%1» ya no está en la biblioteca.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; changed in the library; it is shown as it is now.</source>
        <translation>«%1» cambió en la biblioteca; se muestra como está ahora.</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Trying &quot;%1&quot; (A). The stored profile is unchanged.</source>
        <translation>Probando «%1» (A). El perfil guardado no cambia.</translation>
    </message>
    <message>
        <source>Playing the stored profile (B) while trying &quot;%1&quot;.</source>
        <translation>Suena el perfil guardado (B) mientras se prueba «%1».</translation>
    </message>
    <message>
        <source>The preamp cannot try a profile now.</source>
        <translation>El preamplificador no puede probar un perfil ahora.</translation>
    </message>
    <message>
        <source>Trying &quot;%1&quot; ended so that the editor shows what the preamp plays: the stored user profile.</source>
        <translation>La prueba de «%1» terminó para que el editor muestre lo que suena en el preamplificador: el perfil de usuario guardado.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not stored.</source>
        <translation>«%1» no se guardó.</translation>
    </message>
    <message>
        <source>Set list:</source>
        <translation>Repertorio:</translation>
    </message>
    <message>
        <source>Set list</source>
        <translation>Repertorio</translation>
    </message>
    <message>
        <source>On Sta&amp;ge…</source>
        <translation>En &amp;escena…</translation>
    </message>
    <message>
        <source>Show the set list full screen and switch its songs with a pedal or the keyboard; nothing is stored</source>
        <translation>Mostrar el repertorio a pantalla completa y cambiar sus canciones con un pedal o el teclado; no se guarda nada</translation>
    </message>
    <message>
        <source>No set list yet: harlowe-preamp setlist create makes one</source>
        <translation>Aún no hay repertorios: harlowe-preamp setlist create crea uno</translation>
    </message>
    <message numerus="yes">
        <source>%n field differs, &quot;%1&quot; → %2:</source>
        <translation>
            <numerusform>%n campo difiere, «%1» → %2:</numerusform>
            <numerusform>%n campos difieren, «%1» → %2:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields differ, &quot;%1&quot; → %2:</source>
        <translation>
            <numerusform>%n campo difiere, «%1» → %2:</numerusform>
            <numerusform>%n campos difieren, «%1» → %2:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change sent; nothing is stored until Keep.</source>
        <translation>
            <numerusform>%n cambio enviado; nada se guarda hasta Conservar.</numerusform>
            <numerusform>%n cambios enviados; nada se guarda hasta Conservar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes sent; nothing is stored until Keep.</source>
        <translation>
            <numerusform>%n cambio enviado; nada se guarda hasta Conservar.</numerusform>
            <numerusform>%n cambios enviados; nada se guarda hasta Conservar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change sent.</source>
        <translation>
            <numerusform>%n cambio enviado.</numerusform>
            <numerusform>%n cambios enviados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes sent.</source>
        <translation>
            <numerusform>%n cambio enviado.</numerusform>
            <numerusform>%n cambios enviados.</numerusform>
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
            <numerusform>%n instantánea</numerusform>
            <numerusform>%n instantáneas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n snapshots</source>
        <translation>
            <numerusform>%n instantánea</numerusform>
            <numerusform>%n instantáneas</numerusform>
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
        <source>Harlowe Digital Preamp Manager</source>
        <translation>Harlowe Digital Preamp Manager</translation>
    </message>
    <message>
        <source>Undo store</source>
        <translation>Deshacer guardado</translation>
    </message>
    <message>
        <source>Put back what the preamp held before the last store (Ctrl+Alt+Z)</source>
        <translation>Devolver lo que tenía el preamplificador antes del último guardado (Ctrl+Alt+Z)</translation>
    </message>
    <message>
        <source>Puts back what the preamp held before the last store. Ctrl+Alt+Z</source>
        <translation>Devuelve lo que tenía el preamplificador antes del último guardado. Ctrl+Alt+Z</translation>
    </message>
    <message>
        <source>Not stored</source>
        <translation>No guardado</translation>
    </message>
    <message>
        <source>The last store was interrupted: the preamp may hold what %1 sent to its %2 profile, or what it held before. What it held before is kept in the library&apos;s history (%3); Put Back there brings it back.</source>
        <translation>El último guardado se interrumpió: el preamplificador puede tener lo que %1 envió a su perfil %2, o lo que tenía antes. Lo que tenía antes se conserva en el historial de la biblioteca (%3); Devolver, allí, lo recupera.</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>de fábrica</translation>
    </message>
    <message>
        <source>user</source>
        <translation>de usuario</translation>
    </message>
    <message>
        <source>An unfinished store</source>
        <translation>Un guardado sin terminar</translation>
    </message>
    <message>
        <source>Switch back to user profile please (Click&#xa0;Here)</source>
        <translation>Vuelva al perfil de usuario, por favor (pulse&#xa0;aquí)</translation>
    </message>
    <message>
        <source>Click here to adjust Midrange Curve parameters</source>
        <translation>Pulse aquí para ajustar la curva de medios</translation>
    </message>
    <message>
        <source>Click here to adjust Bridge+Face/Microphone mix parameters.</source>
        <translation>Pulse aquí para ajustar la mezcla puente+tapa/micrófono.</translation>
    </message>
    <message>
        <source>Connected: %1. Opens the menu: profiles, traffic, exit</source>
        <translation>Conectado: %1. Abre el menú: perfiles, tráfico, salir</translation>
    </message>
    <message>
        <source>Opens the menu: profiles, traffic, exit</source>
        <translation>Abre el menú: perfiles, tráfico, salir</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programa:</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>Ajustes:</translation>
    </message>
    <message>
        <source>Driver folder:</source>
        <translation>Carpeta del controlador:</translation>
    </message>
    <message>
        <source>Licence and changes:</source>
        <translation>Licencia y cambios:</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Versión desconocida</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Finds the Harlowe digital preamp on its USB serial port and edits its profiles.</source>
        <translation>Encuentra el preamplificador digital Harlowe en su puerto serie USB y edita sus perfiles.</translation>
    </message>
    <message>
        <source>Copyright 2026 The Harlowe Digital Preamp Manager developers. Free software under the GNU General Public License, version 3 or (at your option) any later version; it comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>Copyright 2026 Los desarrolladores de Harlowe Digital Preamp Manager. Software libre bajo la Licencia Pública General de GNU, versión 3 o (a su elección) cualquier versión posterior; se ofrece SIN NINGUNA GARANTÍA.</translation>
    </message>
    <message>
        <source>About Harlowe Digital Preamp Manager</source>
        <translation>Acerca de Harlowe Digital Preamp Manager</translation>
    </message>
    <message>
        <source>On Stage</source>
        <translation>En escena</translation>
    </message>
    <message>
        <source>The library has no set list yet. Make one with &quot;harlowe-preamp setlist create NAME&quot;.</source>
        <translation>La biblioteca aún no tiene repertorios. Cree uno con «harlowe-preamp setlist create NAME».</translation>
    </message>
    <message>
        <source>&amp;Set list:</source>
        <translation>&amp;Repertorio:</translation>
    </message>
    <message>
        <source>The stage view closed and &quot;%1&quot; stopped so that the editor shows what the preamp plays: the stored user profile.</source>
        <translation>La vista de escenario se cerró y «%1» dejó de sonar para que el editor muestre lo que suena en el preamplificador: el perfil de usuario guardado.</translation>
    </message>
</context>
<context>
    <name>hpm::MidiChoiceDialog</name>
    <message>
        <source>MIDI Program Change</source>
        <translation>Cambio de programa MIDI</translation>
    </message>
    <message>
        <source>A MIDI foot controller or another program can switch the songs: Program Change with the first song&apos;s number picks song 1, the next number song 2, and so on.</source>
        <translation>Un controlador MIDI de pie u otro programa puede cambiar las canciones: el cambio de programa con el número de la primera canción elige la canción 1, el número siguiente la canción 2, y así sucesivamente.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (not found now)</source>
        <translation>%1 (no encontrado ahora)</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>Todos los canales</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>The Program Change number, as sent (0 to 127), that picks the first song.</source>
        <translation>El número de cambio de programa, tal como se envía (0 a 127), que elige la primera canción.</translation>
    </message>
    <message>
        <source>MIDI &amp;input:</source>
        <translation>&amp;Entrada MIDI:</translation>
    </message>
    <message>
        <source>&amp;Channel:</source>
        <translation>&amp;Canal:</translation>
    </message>
    <message>
        <source>&amp;Program for song 1:</source>
        <translation>&amp;Programa de la canción 1:</translation>
    </message>
</context>
<context>
    <name>hpm::MidiProgramInput</name>
    <message>
        <source>MIDI (the ALSA sequencer) is not available here: %1</source>
        <translation>MIDI (el secuenciador ALSA) no está disponible aquí: %1</translation>
    </message>
    <message>
        <source>MIDI input could not be set up: %1</source>
        <translation>No se pudo preparar la entrada MIDI: %1</translation>
    </message>
    <message>
        <source>There is no MIDI source &quot;%1&quot;.</source>
        <translation>No hay ninguna fuente MIDI «%1».</translation>
    </message>
    <message>
        <source>MIDI source &quot;%1&quot; cannot be heard: %2</source>
        <translation>No se puede escuchar la fuente MIDI «%1»: %2</translation>
    </message>
    <message>
        <source>MIDI input is not built into the program on this system.</source>
        <translation>La entrada MIDI no está incluida en el programa en este sistema.</translation>
    </message>
</context>
<context>
    <name>hpm::MixEditor</name>
    <message>
        <source>Bridge/Face Mix Controls</source>
        <translation>Mezcla puente/tapa</translation>
    </message>
    <message>
        <source>Ctr-Clockwise (Favors Bridge)</source>
        <translation>Todo a la izquierda (más puente)</translation>
    </message>
    <message>
        <source>Clockwise (Favors Face)</source>
        <translation>Todo a la derecha (más tapa)</translation>
    </message>
    <message>
        <source>Bridge Parameters (Intention: Bridge louder)</source>
        <translation>Puente (intención: puente más fuerte)</translation>
    </message>
    <message>
        <source>Face Parameters (Intention: Face quieter)</source>
        <translation>Tapa (intención: tapa más suave)</translation>
    </message>
    <message>
        <source>Bridge Parameters (Intention: Bridge quieter)</source>
        <translation>Puente (intención: puente más suave)</translation>
    </message>
    <message>
        <source>Face Parameters (Intention: Face louder)</source>
        <translation>Tapa (intención: tapa más fuerte)</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Puente</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>the soundboard pickup (on the guitar&apos;s face, the top), not a human face</extracomment>
        <translation>Tapa</translation>
    </message>
    <message>
        <source>Bridge+Face/Microphone Mix Controls</source>
        <translation>Mezcla puente+tapa/micrófono</translation>
    </message>
    <message>
        <source>Ctr-Clockwise (Favors Br/Fa)</source>
        <translation>Todo a la izquierda (más pu./tapa)</translation>
    </message>
    <message>
        <source>Clockwise (Favors Mic)</source>
        <translation>Todo a la derecha (más mic)</translation>
    </message>
    <message>
        <source>Bridge/Face Parameters (Intention: Bridge/Face louder)</source>
        <translation>Puente/tapa (intención: más fuertes)</translation>
    </message>
    <message>
        <source>Mic Parameters (Intention: Mic quieter)</source>
        <translation>Mic (intención: mic más suave)</translation>
    </message>
    <message>
        <source>Bridge/Face Parameters (Intention: Bridge/Face quieter)</source>
        <translation>Puente/tapa (intención: más suaves)</translation>
    </message>
    <message>
        <source>Mic Parameters (Intention: Mic louder)</source>
        <translation>Mic (intención: mic más fuerte)</translation>
    </message>
    <message>
        <source>Bridge/Face</source>
        <translation>Puente/tapa</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Mic</translation>
    </message>
    <message>
        <source>Filter Type</source>
        <translation>Tipo de filtro</translation>
    </message>
    <message>
        <source>%1 Level, %2</source>
        <translation>%1 nivel, %2</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Q Factor</source>
        <translation>Factor Q</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%1 %2, %3</translation>
    </message>
    <message>
        <source>%1 filter type</source>
        <translation>%1 tipo de filtro</translation>
    </message>
</context>
<context>
    <name>hpm::PlateView</name>
    <message>
        <source>Click here for a popup menu</source>
        <translation>Pulse aquí para un menú</translation>
    </message>
    <message>
        <source>USB socket</source>
        <translation>Conector USB</translation>
    </message>
    <message>
        <source>Opens the menu: profiles, traffic, exit</source>
        <translation>Abre el menú: perfiles, tráfico, salir</translation>
    </message>
    <message>
        <source>Click here to adjust Bridge/Face Mix parameters</source>
        <translation>Pulse aquí para ajustar la mezcla puente/tapa</translation>
    </message>
    <message>
        <source>Bridge/Face mix</source>
        <translation>Mezcla puente/tapa</translation>
    </message>
    <message>
        <source>Opens the Bridge/Face mix editor</source>
        <translation>Abre el editor de la mezcla puente/tapa</translation>
    </message>
    <message>
        <source>Hover here to see Information</source>
        <translation>Pase el ratón aquí para ver la información</translation>
    </message>
    <message>
        <source>Status light</source>
        <translation>Luz de estado</translation>
    </message>
    <message>
        <source>Peak levels and battery</source>
        <translation>Niveles de pico y batería</translation>
    </message>
    <message>
        <source>Click here to adjust Volume Control parameters.</source>
        <translation>Pulse aquí para ajustar el volumen.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Opens the Volume editor</source>
        <translation>Abre el editor del volumen</translation>
    </message>
    <message>
        <source>Click here to adjust &lt;THIS&gt; parameters</source>
        <translation>Pulse aquí para ajustar &lt;ESTO&gt;</translation>
    </message>
    <message>
        <source>Midrange curve</source>
        <translation>Curva de medios</translation>
    </message>
    <message>
        <source>Opens the Midrange curve editor</source>
        <translation>Abre el editor de la curva de medios</translation>
    </message>
    <message>
        <source>Click here to adjust Tone Control parameters</source>
        <translation>Pulse aquí para ajustar el tono</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Opens the Tone editor</source>
        <translation>Abre el editor del tono</translation>
    </message>
    <message>
        <source>Peak levels and battery: %1</source>
        <translation>Niveles de pico y batería: %1</translation>
    </message>
    <message>
        <source>Bridge+Face/Microphone mix</source>
        <translation>Mezcla puente+tapa/micrófono</translation>
    </message>
    <message>
        <source>Opens the %1 editor</source>
        <translation>Abre el editor: %1</translation>
    </message>
</context>
<context>
    <name>hpm::PreampConnection</name>
    <message>
        <source>the preamp is not connected</source>
        <translation>el preamplificador no está conectado</translation>
    </message>
    <message>
        <source>the preamp is being read back already</source>
        <translation>el preamplificador ya se está releyendo</translation>
    </message>
    <message>
        <source>its answers were cut short or out of range</source>
        <translation>sus respuestas se cortaron o estaban fuera de rango</translation>
    </message>
    <message>
        <source>the preamp went away while it was read back</source>
        <translation>el preamplificador se desconectó mientras se releía</translation>
    </message>
    <message>
        <source>the preamp did not finish answering within %1 s</source>
        <translation>el preamplificador no terminó de responder en %1 s</translation>
    </message>
</context>
<context>
    <name>hpm::ProfileCommands</name>
    <message>
        <source>The profile could not be saved to
%1

%2</source>
        <translation>No se pudo guardar el perfil en
%1

%2</translation>
    </message>
    <message>
        <source>The profile could not be loaded from
%1

%2</source>
        <translation>No se pudo cargar el perfil desde
%1

%2</translation>
    </message>
    <message>
        <source>Preamp profiles|*.pmprf</source>
        <translation>Perfiles de preamplificador|*.pmprf</translation>
    </message>
</context>
<context>
    <name>hpm::ProfileTrial</name>
    <message>
        <source>&quot;%1&quot; is now the preamp&apos;s user profile.</source>
        <translation>«%1» es ahora el perfil de usuario del preamplificador.</translation>
    </message>
    <message>
        <source>Back to the stored user profile; &quot;%1&quot; was not stored.</source>
        <translation>De vuelta al perfil de usuario guardado; «%1» no se guardó.</translation>
    </message>
    <message>
        <source>The preamp was disconnected while trying &quot;%1&quot;. Nothing was stored: the preamp&apos;s user profile is as it was, and it plays it again when it is switched on.</source>
        <translation>El preamplificador se desconectó mientras se probaba «%1». No se guardó nada: su perfil de usuario sigue como estaba, y vuelve a sonar al encenderlo.</translation>
    </message>
    <message>
        <source>Trying &quot;%1&quot; ended: the stored user profile plays again and was not changed.</source>
        <translation>Terminó la prueba de «%1»: el perfil de usuario guardado vuelve a sonar y no cambió.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not stored.</source>
        <translation>«%1» no se guardó.</translation>
    </message>
</context>
<context>
    <name>hpm::QFactorDialog</name>
    <message>
        <source>Q &lt;--&gt; Bandwidth </source>
        <translation>Q &lt;--&gt; Ancho de banda </translation>
    </message>
    <message>
        <source>Enter a new value for Q in Octaves (bandwidth) or enter Q values to see BW</source>
        <translation>Introduzca un nuevo valor de Q en octavas (ancho de banda) o valores de Q para ver el ancho</translation>
    </message>
    <message>
        <source>BW/Bandwidth:</source>
        <translation>AB/Ancho de banda:</translation>
    </message>
    <message>
        <source>Q Factor:</source>
        <translation>Factor Q:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Q from %1 to %2 (a bandwidth of %3 to %4 octaves)</source>
        <translation>Q de %1 a %2 (un ancho de banda de %3 a %4 octavas)</translation>
    </message>
    <message>
        <source>Q factor is invalid</source>
        <translation>El factor Q no es válido</translation>
    </message>
    <message>
        <source>Do you want to cancel editing this item?</source>
        <translation>¿Quiere cancelar la edición de este elemento?</translation>
    </message>
</context>
<context>
    <name>hpm::ReadBackProgress</name>
    <message>
        <source>Reading %1 profile  %2 / %3</source>
        <translation>Leyendo el perfil %1  %2 / %3</translation>
    </message>
    <message>
        <source>user</source>
        <translation>de usuario</translation>
    </message>
    <message>
        <source>factory</source>
        <translation>de fábrica</translation>
    </message>
</context>
<context>
    <name>hpm::ResponsePlot</name>
    <message>
        <source>Frequency response</source>
        <translation>Respuesta en frecuencia</translation>
    </message>
</context>
<context>
    <name>hpm::SerialLink</name>
    <message>
        <source>Scanning Port %1</source>
        <extracomment>%1 is the port&apos;s number in the scan; dots that count the attempts follow</extracomment>
        <translation>Buscando en el puerto %1</translation>
    </message>
    <message>
        <source>Connected: </source>
        <extracomment>the preamp&apos;s own model text follows, as the preamp sends it</extracomment>
        <translation>Conectado: </translation>
    </message>
</context>
<context>
    <name>hpm::SocketMenu</name>
    <message>
        <source>USB socket</source>
        <translation>Conector USB</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>Cargar perfil</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Guardar perfil</translation>
    </message>
    <message>
        <source>Load Factory Profile</source>
        <translation>Cargar perfil de fábrica</translation>
    </message>
    <message>
        <source>Save Factory Profile</source>
        <translation>Guardar perfil de fábrica</translation>
    </message>
    <message>
        <source>Profile Library…</source>
        <translation>Biblioteca de perfiles…</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Show Traffic…</source>
        <translation>Mostrar el tráfico…</translation>
    </message>
    <message>
        <source>About Harlowe Digital Preamp Manager…</source>
        <translation>Acerca de Harlowe Digital Preamp Manager…</translation>
    </message>
    <message>
        <source>Set List on Stage…</source>
        <translation>Repertorio en escena…</translation>
    </message>
</context>
<context>
    <name>hpm::StageWindow</name>
    <message>
        <source>On Stage: %1</source>
        <translation>En escena: %1</translation>
    </message>
    <message>
        <source>Song %1 of %2: %3.</source>
        <translation>Canción %1 de %2: %3.</translation>
    </message>
    <message>
        <source>Missing: %1.</source>
        <translation>Falta: %1.</translation>
    </message>
    <message>
        <source>The preamp is disconnected. The song is sent again when it is back.</source>
        <translation>El preamplificador está desconectado. La canción se vuelve a enviar cuando regrese.</translation>
    </message>
    <message>
        <source>The preamp is back; reading it.</source>
        <translation>El preamplificador ha vuelto; se está leyendo.</translation>
    </message>
    <message>
        <source>Set list</source>
        <translation>Repertorio</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Battery warning</source>
        <translation>Aviso de batería</translation>
    </message>
    <message>
        <source>Preamp disconnected</source>
        <translation>Preamplificador desconectado</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Previous song</source>
        <translation>Canción anterior</translation>
    </message>
    <message>
        <source>Next song</source>
        <translation>Canción siguiente</translation>
    </message>
    <message>
        <source>Song number typed</source>
        <translation>Número de canción tecleado</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>%1 — no songs</source>
        <translation>%1 — sin canciones</translation>
    </message>
    <message>
        <source>This set list has no songs.</source>
        <translation>Este repertorio no tiene canciones.</translation>
    </message>
    <message>
        <source>%1 — song %2 of %3</source>
        <translation>%1 — canción %2 de %3</translation>
    </message>
    <message>
        <source>Song %1: %2</source>
        <translation>Canción %1: %2</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>Sin notas</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>Notas: %1</translation>
    </message>
    <message>
        <source>◀ %1</source>
        <translation>◀ %1</translation>
    </message>
    <message>
        <source>First song</source>
        <translation>Primera canción</translation>
    </message>
    <message>
        <source>Previous song: %1</source>
        <translation>Canción anterior: %1</translation>
    </message>
    <message>
        <source>%1 ▶</source>
        <translation>%1 ▶</translation>
    </message>
    <message>
        <source>Last song</source>
        <translation>Última canción</translation>
    </message>
    <message>
        <source>Next song: %1</source>
        <translation>Canción siguiente: %1</translation>
    </message>
    <message>
        <source>Not sent: no preamp</source>
        <translation>No enviado: no hay preamplificador</translation>
    </message>
    <message>
        <source>No preamp</source>
        <translation>Sin preamplificador</translation>
    </message>
    <message>
        <source>The preamp is back: reading it, then the song is sent again</source>
        <translation>El preamplificador ha vuelto: se lee y luego se vuelve a enviar la canción</translation>
    </message>
    <message>
        <source>Reading the preamp…</source>
        <translation>Leyendo el preamplificador…</translation>
    </message>
    <message>
        <source>Sending to the preamp…</source>
        <translation>Enviando al preamplificador…</translation>
    </message>
    <message>
        <source>✔ Playing: the preamp has taken it</source>
        <translation>✔ Sonando: el preamplificador lo ha tomado</translation>
    </message>
    <message>
        <source>Missing (%1): the preamp goes on with what it played</source>
        <translation>Falta (%1): el preamplificador sigue con lo que sonaba</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Conectado: %1</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Conexión: %1</translation>
    </message>
    <message>
        <source>Plug it in again: the song is sent again by itself.</source>
        <translation>Vuelva a conectarlo: la canción se envía de nuevo sola.</translation>
    </message>
    <message>
        <source>Battery low: %1 V — change it</source>
        <translation>Batería baja: %1 V — cámbiela</translation>
    </message>
    <message>
        <source>Go to song %1 — Enter</source>
        <translation>Ir a la canción %1 — Intro</translation>
    </message>
    <message>
        <source>Leave the Stage View</source>
        <translation>Salir de la vista de escenario</translation>
    </message>
    <message>
        <source>Leave the stage view? The preamp goes on playing &quot;%1&quot; until it is switched off; what it stores is unchanged.</source>
        <translation>¿Salir de la vista de escenario? El preamplificador sigue sonando con «%1» hasta que se apague; lo que tiene guardado no cambia.</translation>
    </message>
    <message numerus="yes">
        <source>There is no song %1; the set list has %n song.</source>
        <translation>
            <numerusform>No hay canción %1; el repertorio tiene %n canción.</numerusform>
            <numerusform>No hay canción %1; el repertorio tiene %n canciones.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There is no song %1; the set list has %n songs.</source>
        <translation>
            <numerusform>No hay canción %1; el repertorio tiene %n canción.</numerusform>
            <numerusform>No hay canción %1; el repertorio tiene %n canciones.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 went away</source>
        <translation>%1 ha desaparecido</translation>
    </message>
    <message>
        <source>The MIDI input went away; the keys go on working.</source>
        <translation>La entrada MIDI ha desaparecido; las teclas siguen funcionando.</translation>
    </message>
    <message>
        <source>MIDI: %1</source>
        <translation>MIDI: %1</translation>
    </message>
    <message>
        <source>MIDI: off (M to choose an input)</source>
        <translation>MIDI: desactivado (M para elegir una entrada)</translation>
    </message>
    <message>
        <source>MIDI: %1, all channels, program %2 is song 1</source>
        <translation>MIDI: %1, todos los canales, el programa %2 es la canción 1</translation>
    </message>
    <message>
        <source>MIDI: %1, channel %2, program %3 is song 1</source>
        <translation>MIDI: %1, canal %2, el programa %3 es la canción 1</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>Entrada MIDI</translation>
    </message>
    <message>
        <source>Next: Page Down, Left, Space, Enter · Previous: Page Up, Right · First: Home · A song: its number, then Enter · MIDI: M · Leave: Esc</source>
        <translation>Siguiente: Av Pág, Izquierda, Espacio, Intro · Anterior: Re Pág, Derecha · Primera: Inicio · Una canción: su número y luego Intro · MIDI: M · Salir: Esc</translation>
    </message>
    <message>
        <source>Next: Page Down, Right, Space, Enter · Previous: Page Up, Left · First: Home · A song: its number, then Enter · MIDI: M · Leave: Esc</source>
        <translation>Siguiente: Av Pág, Derecha, Espacio, Intro · Anterior: Re Pág, Izquierda · Primera: Inicio · Una canción: su número y luego Intro · MIDI: M · Salir: Esc</translation>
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
        <translation>sin señal</translation>
    </message>
</context>
<context>
    <name>hpm::StoreCause</name>
    <message>
        <source>Apply in %1</source>
        <extracomment>%1 is the editor&apos;s title, &quot;Tone Controls&quot;</extracomment>
        <translation>Aplicar en %1</translation>
    </message>
    <message>
        <source>Load Profile %1</source>
        <extracomment>%1 is a profile file&apos;s name</extracomment>
        <translation>Cargar perfil %1</translation>
    </message>
    <message>
        <source>Load Factory Profile %1</source>
        <translation>Cargar perfil de fábrica %1</translation>
    </message>
    <message>
        <source>Keep &quot;%1&quot;</source>
        <extracomment>%1 is a library profile&apos;s name</extracomment>
        <translation>Conservar «%1»</translation>
    </message>
    <message>
        <source>restore from the command line</source>
        <translation>restauración desde la línea de órdenes</translation>
    </message>
    <message>
        <source>restore of %1 from the command line</source>
        <translation>restauración de %1 desde la línea de órdenes</translation>
    </message>
    <message>
        <source>Put Back of the snapshot of %1</source>
        <extracomment>%1 says when the snapshot that was put back was taken</extracomment>
        <translation>Devolución de la instantánea de %1</translation>
    </message>
</context>
<context>
    <name>hpm::ToneEditor</name>
    <message>
        <source>Tone Controls</source>
        <translation>Controles de tono</translation>
    </message>
    <message>
        <source>Bass Control</source>
        <translation>Graves</translation>
    </message>
    <message>
        <source>Bass to Midrange Xover</source>
        <translation>Cruce graves/medios</translation>
    </message>
    <message>
        <source>Midrange Control</source>
        <translation>Medios</translation>
    </message>
    <message>
        <source>Treble Control</source>
        <translation>Agudos</translation>
    </message>
    <message>
        <source>Midrange to Treble Xover</source>
        <translation>Cruce medios/agudos</translation>
    </message>
    <message>
        <source>Bass Min</source>
        <translation>Graves mín.</translation>
    </message>
    <message>
        <source>Bass Max</source>
        <translation>Graves máx.</translation>
    </message>
    <message>
        <source>Minimum</source>
        <extracomment>the bottom of a tone knob&apos;s range: the level with the knob turned fully down</extracomment>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <extracomment>the top of a tone knob&apos;s range: the level with the knob turned fully up</extracomment>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Levels of the bands with the tone controls at their maximum; the totals are estimated</source>
        <translation>Niveles de las bandas con los controles de tono al máximo; los totales son estimados</translation>
    </message>
    <message>
        <source>Bass Minimum</source>
        <translation>Graves mínimo</translation>
    </message>
    <message>
        <source>Bass Maximum</source>
        <translation>Graves máximo</translation>
    </message>
    <message>
        <source>Midrange Minimum</source>
        <translation>Medios mínimo</translation>
    </message>
    <message>
        <source>Midrange Maximum</source>
        <translation>Medios máximo</translation>
    </message>
    <message>
        <source>Treble Minimum</source>
        <translation>Agudos mínimo</translation>
    </message>
    <message>
        <source>Treble Maximum</source>
        <translation>Agudos máximo</translation>
    </message>
    <message>
        <source>Bass to Midrange Xover Frequency</source>
        <translation>Cruce graves/medios frecuencia</translation>
    </message>
    <message>
        <source>Bass to Midrange Xover Q</source>
        <translation>Cruce graves/medios Q</translation>
    </message>
    <message>
        <source>Midrange to Treble Xover Frequency</source>
        <translation>Cruce medios/agudos frecuencia</translation>
    </message>
    <message>
        <source>Midrange to Treble Xover Q</source>
        <translation>Cruce medios/agudos Q</translation>
    </message>
    <message>
        <source>An estimate: the power sum of the three bands. It is not quite flat even at equal levels, and the preamp&apos;s summed signal can differ from it by up to about 20 dB near the crossovers, as the bands&apos; phases add up.</source>
        <translation>Una estimación: la suma de potencias de las tres bandas. No es del todo plana ni con niveles iguales, y la señal sumada del preamplificador puede diferir hasta unos 20 dB cerca de los cruces, al sumarse las fases de las bandas.</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Graves</translation>
    </message>
    <message>
        <source>Midrange</source>
        <translation>Medios</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Agudos</translation>
    </message>
    <message>
        <source>Total at max, estimated</source>
        <translation>Total al máx., estimado</translation>
    </message>
    <message>
        <source>Total at min, estimated</source>
        <translation>Total al mín., estimado</translation>
    </message>
</context>
<context>
    <name>hpm::TrafficView</name>
    <message>
        <source>Preamp Traffic</source>
        <translation>Tráfico del preamplificador</translation>
    </message>
    <message>
        <source>&amp;Hide keep-alive</source>
        <translation>&amp;Ocultar mantenimiento</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Guardar…</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n línea</numerusform>
            <numerusform>%n líneas</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not save %1: %2. The file as it was before is kept.</source>
        <translation>No se pudo guardar %1: %2. El archivo sigue como estaba.</translation>
    </message>
    <message>
        <source>Save Traffic</source>
        <translation>Guardar el tráfico</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
</context>
<context>
    <name>hpm::VolumeEditor</name>
    <message>
        <source>Volume Level</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Minimum</source>
        <extracomment>the lowest volume the knob reaches (the bottom of its range)</extracomment>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <extracomment>the highest volume the knob reaches (the top of its range)</extracomment>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Volume Minimum</source>
        <translation>Volumen mínimo</translation>
    </message>
    <message>
        <source>Volume Maximum</source>
        <translation>Volumen máximo</translation>
    </message>
</context>
<context>
    <name>hpm::WaitingPanel</name>
    <message>
        <source>Please connect a preamp</source>
        <translation>Conecte un preamplificador, por favor</translation>
    </message>
    <message>
        <source>Scanning... (not connected)</source>
        <translation>Buscando… (sin conectar)</translation>
    </message>
    <message>
        <source>No preamp at hand? &lt;a href=&quot;demo&quot; style=&quot;color: %1;&quot;&gt;Try without a preamp&lt;/a&gt;</source>
        <translation>¿Sin preamplificador a mano? &lt;a href=&quot;demo&quot; style=&quot;color: %1;&quot;&gt;Probar sin preamplificador&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Try without a preamp</source>
        <translation>Probar sin preamplificador</translation>
    </message>
    <message>
        <source>Starts a simulated preamp, so that every window can be tried without hardware</source>
        <translation>Inicia un preamplificador simulado, para probar cada ventana sin hardware</translation>
    </message>
    <message>
        <source>Install/Update USB Driver</source>
        <translation>Instalar/actualizar controlador USB</translation>
    </message>
    <message>
        <source>We use the generic driver which is built into Windows but it will not be used unless it is specified, ignore warnings (if any)... (Don&apos;t click if driver already installed).</source>
        <translation>Usamos el controlador genérico incluido en Windows, pero solo se usa si se indica; ignore los avisos (si los hay)… (No pulse si el controlador ya está instalado.)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Finds the Harlowe digital preamp on a USB serial port and edits its profiles.</source>
        <translation>Encuentra el preamplificador digital Harlowe en un puerto serie USB y edita sus perfiles.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>Scan this serial device first (repeatable, in the order given).</source>
        <translation>Busca primero en este dispositivo serie (repetible, en el orden dado).</translation>
    </message>
    <message>
        <source>Start a simulated preamp and scan it first; --demo=3 for the three-way model (default 2).</source>
        <translation>Inicia un preamplificador simulado y lo busca primero; --demo=3 para el modelo de tres vías (2 por defecto).</translation>
    </message>
    <message>
        <source>Log skipped lines, refused files and link trouble on standard error (or QT_LOGGING_RULES=&quot;hpm.*=true&quot;).</source>
        <translation>Registra las líneas omitidas, los archivos rechazados y los problemas del enlace en la salida de errores (o QT_LOGGING_RULES=&quot;hpm.*=true&quot;).</translation>
    </message>
    <message>
        <source>Speak this language (de, fr, es, ja, en) instead of the system&apos;s; LANGUAGE=CODE does the same.</source>
        <translation>Hablar este idioma (de, fr, es, ja, en) en lugar del del sistema; LANGUAGE=CODE hace lo mismo.</translation>
    </message>
    <message>
        <source>--port needs a device path</source>
        <translation>--port necesita la ruta de un dispositivo</translation>
    </message>
    <message>
        <source>--demo takes 2 or 3, not &apos;%1&apos;</source>
        <translation>--demo lleva 2 o 3, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Unknown option &apos;demo-model&apos;.</source>
        <translation>Opción desconocida &apos;demo-model&apos;.</translation>
    </message>
    <message>
        <source>the simulated preamp did not start: %1</source>
        <translation>el preamplificador simulado no arrancó: %1</translation>
    </message>
    <message>
        <source>The simulated preamp did not start: %1</source>
        <translation>El preamplificador simulado no arrancó: %1</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show this set list of the library on stage, full screen, and switch its songs as the preamp answers.</source>
        <translation>Muestra este repertorio de la biblioteca en escena, a pantalla completa, y cambia sus canciones según responde el preamplificador.</translation>
    </message>
    <message>
        <source>--stage needs a set list&apos;s name</source>
        <translation>--stage necesita el nombre de un repertorio</translation>
    </message>
    <message>
        <source>On stage, switch the songs by MIDI Program Change from this source (an address such as 20:0, or a name); &quot;off&quot; for none. Not kept for the next start.</source>
        <translation>En el escenario, cambiar las canciones por cambio de programa MIDI desde esta fuente (una dirección como 20:0, o un nombre); &quot;off&quot; para ninguna. No se guarda para el próximo inicio.</translation>
    </message>
    <message>
        <source>With --midi: hear only this channel (1 to 16), not all.</source>
        <translation>Con --midi: escuchar solo este canal (1 a 16), no todos.</translation>
    </message>
    <message>
        <source>--midi-channel needs --midi</source>
        <translation>--midi-channel necesita --midi</translation>
    </message>
    <message>
        <source>--midi needs a MIDI source</source>
        <translation>--midi necesita una fuente MIDI</translation>
    </message>
    <message>
        <source>--midi-channel takes 1 to 16, not &apos;%1&apos;</source>
        <translation>--midi-channel admite de 1 a 16, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no display to show the window on (%1); the command-line tool harlowe-preamp needs none</source>
        <translation>no hay pantalla donde mostrar la ventana (%1); la herramienta de línea de órdenes harlowe-preamp no la necesita</translation>
    </message>
    <message>
        <source>the window system did not start</source>
        <translation>el sistema de ventanas no se inició</translation>
    </message>
    <message>
        <source>DISPLAY %1 cannot be reached</source>
        <translation>no se puede llegar a DISPLAY %1</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY no está definido</translation>
    </message>
</context>
</TS>
