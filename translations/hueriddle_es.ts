<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Hueriddle</name>
    <message>
        <location filename="../src/app/board/BoardWindow.cpp" line="+133"/>
        <source>Answer row</source>
        <extracomment>Read by screen readers: the row below the board where the secret shows at the end of a game.</extracomment>
        <translation>Fila de la solución</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Answer, position %1</source>
        <extracomment>Read by screen readers before a peg of the answer row; %1 is its position, 1 to 4 (or up to 6 on a larger board) from the left.</extracomment>
        <translation>Solución, posición %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Answer</source>
        <extracomment>Title of the box around the answer row.</extracomment>
        <translation>Solución</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rows and scores</source>
        <extracomment>Read by screen readers: the board&apos;s eight rows with the score beside each.</extracomment>
        <translation>Filas y puntuaciones</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../src/app/statistics/StatisticsWindow.cpp" line="+495"/>
        <source>Row %1</source>
        <extracomment>Read by screen readers before the score of a row; %1 is the row&apos;s number, 1 at the top.</extracomment>
        <translation>Fila %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Row %1, position %2</source>
        <extracomment>Read by screen readers before a peg of the board; %1 is the row, 1 at the top, %2 the position, 1 to 4 (or up to 6) from the left.</extracomment>
        <translation>Fila %1, posición %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+34"/>
        <source>Board</source>
        <extracomment>Title of the box around the rows of the board.</extracomment>
        <translation>Tablero</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Board and answer</source>
        <extracomment>Read by screen readers: the board window&apos;s content.</extracomment>
        <translation>Tablero y solución</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Main menu</source>
        <extracomment>Read by screen readers: the menu bar of the board window.</extracomment>
        <translation>Menú principal</translation>
    </message>
    <message>
        <location line="-110"/>
        <location filename="../src/app/dialogs/InfoPanel.cpp" line="+19"/>
        <source>Hueriddle</source>
        <extracomment>The board window&apos;s title before a game starts: the program&apos;s name.
----------
The program&apos;s name, shown large in the about window.</extracomment>
        <translation>Hueriddle</translation>
    </message>
    <message numerus="yes">
        <location line="-33"/>
        <source>Board: %n secrets still possible</source>
        <extracomment>The board box&apos;s title while the preference &quot;Show how many secrets are still possible&quot; is on; %n is the number of secrets that agree with every scored row.</extracomment>
        <translation>
            <numerusform>Tablero: aún %n combinación posible</numerusform>
            <numerusform>Tablero: aún %n combinaciones posibles</numerusform>
        </translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Hueriddle board</source>
        <extracomment>Read by screen readers: the name of the board window.</extracomment>
        <translation>Tablero de Hueriddle</translation>
    </message>
    <message>
        <location filename="../src/app/board/PaletteWindow.cpp" line="+46"/>
        <location filename="../src/app/preferences/PreferenceTable.cpp" line="+104"/>
        <source>Colors</source>
        <extracomment>Read by screen readers: the colour pegs of the palette.
----------
Read by screen readers: the name of the spin box &quot;Colors:&quot;.</extracomment>
        <translation>Colores</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Palette</source>
        <comment>label of a colour peg</comment>
        <extracomment>Read by screen readers before a palette colour&apos;s name (&quot;Palette: red&quot;). The same word as the window&apos;s title, but it may need another form before a colour&apos;s name.</extracomment>
        <translation>Paleta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Key %1: %2</source>
        <extracomment>Tool tip of a palette colour; %1 is the key that places it, %2 the colour&apos;s name (&quot;Key 1: red&quot;).</extracomment>
        <translation>Tecla %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A %1 peg, key %2</source>
        <extracomment>Read by screen readers for a palette colour; %1 is the colour&apos;s name (translated alone), %2 the digit key that places it.</extracomment>
        <translation>Una ficha de color %1, tecla %2</translation>
    </message>
    <message>
        <location line="-43"/>
        <location filename="../src/app/commands/HelpWindow.cpp" line="+107"/>
        <location line="+11"/>
        <source>Palette</source>
        <extracomment>Title of the small window holding the colours; the help names it (&quot;the Palette window&quot;).</extracomment>
        <translation>Paleta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hueriddle palette</source>
        <extracomment>Read by screen readers: the name of the palette window.</extracomment>
        <translation>Paleta de Hueriddle</translation>
    </message>
    <message>
        <location filename="../src/app/commands/HelpWindow.cpp" line="-69"/>
        <source>Hueriddle Help</source>
        <extracomment>Title of the help window.</extracomment>
        <translation>Ayuda de Hueriddle</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Help text</source>
        <extracomment>Read by screen readers: the help window&apos;s text.</extracomment>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <location filename="../src/app/commands/CommandTable.cpp" line="+26"/>
        <source>New game with replacement</source>
        <extracomment>Line of the help&apos;s key table.</extracomment>
        <translation>Nueva partida con reposición</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>New game without replacement</source>
        <extracomment>Line of the help&apos;s key table.</extracomment>
        <translation>Nueva partida sin reposición</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Commit the active row</source>
        <extracomment>Line of the help&apos;s key table.</extracomment>
        <translation>Confirmar la fila activa</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hide both windows</source>
        <extracomment>Line of the help&apos;s key table.</extracomment>
        <translation>Ocultar las dos ventanas</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Quit</source>
        <extracomment>Item of the menu bar, and its line in the help&apos;s key table.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Show the help window</source>
        <extracomment>Line of the help&apos;s key table.</extracomment>
        <translation>Mostrar la ventana de ayuda</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>When the row is full, press %1 or %2 to commit it.</source>
        <extracomment>Tooltip of the active row&apos;s pegs, also read by screen readers: how to score the row once its pegs are set. %1 is the Enter key&apos;s name, %2 the Commit command&apos;s key (Ctrl+C).</extracomment>
        <translation>Cuando la fila esté completa, pulse %1 o %2 para confirmarla.</translation>
    </message>
    <message>
        <location filename="../src/rules/ColorCode.h" line="+57"/>
        <source>blue</source>
        <extracomment>A colour&apos;s name, alone after a label (&quot;Palette: blue&quot;) and put into sentences (&quot;A %1 peg&quot;); see translations/README.md.</extracomment>
        <translation>azul</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>green</source>
        <extracomment>A colour&apos;s name, alone after a label (&quot;Palette: green&quot;) and put into sentences (&quot;A %1 peg&quot;); see translations/README.md.</extracomment>
        <translation>verde</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cyan</source>
        <extracomment>A colour&apos;s name, alone after a label (&quot;Palette: cyan&quot;) and put into sentences (&quot;A %1 peg&quot;); see translations/README.md.</extracomment>
        <translation>cian</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>red</source>
        <extracomment>A colour&apos;s name, alone after a label (&quot;Palette: red&quot;) and put into sentences (&quot;A %1 peg&quot;); see translations/README.md.</extracomment>
        <translation>rojo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>magenta</source>
        <extracomment>A colour&apos;s name, alone after a label (&quot;Palette: magenta&quot;) and put into sentences (&quot;A %1 peg&quot;); see translations/README.md.</extracomment>
        <translation>magenta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>yellow</source>
        <extracomment>A colour&apos;s name, alone after a label (&quot;Palette: yellow&quot;) and put into sentences (&quot;A %1 peg&quot;); see translations/README.md.</extracomment>
        <translation>amarillo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>brown</source>
        <extracomment>A colour&apos;s name, alone after a label (&quot;Palette: brown&quot;) and put into sentences (&quot;A %1 peg&quot;); see translations/README.md.</extracomment>
        <translation>marrón</translation>
    </message>
    <message>
        <location filename="../src/app/commands/CommandTable.cpp" line="-104"/>
        <source>Put %1 on the first empty peg of the active row</source>
        <extracomment>Line of the help&apos;s key table; %1 is a colour&apos;s name, such as &quot;red&quot;.</extracomment>
        <translation>Poner una ficha de color %1 en el primer hueco libre de la fila activa</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Empty the rightmost filled peg of the active row</source>
        <extracomment>Line of the help&apos;s key table: Backspace takes the colour off the filled peg that is furthest right.</extracomment>
        <translation>Quitar la ficha situada más a la derecha en la fila activa</translation>
    </message>
    <message>
        <location filename="../src/app/commands/HelpWindow.cpp" line="+33"/>
        <source>How to play Hueriddle</source>
        <extracomment>The help&apos;s main heading.</extracomment>
        <translation>Cómo se juega a Hueriddle</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The computer hides a secret row of four colors out of six: blue, green, cyan, red, magenta and yellow. Find it within eight guesses.</source>
        <extracomment>The help&apos;s first paragraph. The colours are listed in their codes&apos; order; a guess is one row the player commits.</extracomment>
        <translation>La máquina esconde una combinación secreta de cuatro colores de entre seis: azul, verde, cian, rojo, magenta y amarillo. Descúbrala en ocho intentos como máximo.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/CommandTable.cpp" line="+36"/>
        <location filename="../src/app/commands/HelpWindow.cpp" line="+15"/>
        <location line="+41"/>
        <location line="+46"/>
        <source>Game</source>
        <extracomment>Menu of the menu bar: the game commands.</extracomment>
        <translation>Partida</translation>
    </message>
    <message>
        <location line="-88"/>
        <location filename="../src/app/commands/HelpWindow.cpp" line="-86"/>
        <source>Commit</source>
        <extracomment>Menu item under Game: scores the active row.</extracomment>
        <translation>Confirmar</translation>
    </message>
    <message>
        <location filename="../src/app/commands/HelpWindow.cpp" line="+13"/>
        <source>Each committed row is scored beside it: a black key peg for every peg of the right color in the right place, a white key peg for every further color that is in the secret at another place. Four black key pegs win; if the eighth row misses, the game is lost. Either way the secret then shows in the answer row below the board.</source>
        <extracomment>How a row is scored; key pegs are the small black and white pegs beside each row.</extracomment>
        <translation>Cada fila confirmada recibe su puntuación al lado: un marcador negro por cada ficha del color correcto en el sitio correcto y un marcador blanco por cada color más que está en la combinación secreta, pero en otro lugar. Con cuatro marcadores negros se gana; si la octava fila tampoco acierta, la partida está perdida. En ambos casos, la combinación secreta aparece entonces en la fila de la solución, debajo del tablero.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Two variants</source>
        <extracomment>A heading of the help.</extracomment>
        <translation>Dos variantes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: colors may repeat in the secret and in a guess.</source>
        <extracomment>%1 is the menu item &quot;With replacement&quot;, in bold.</extracomment>
        <translation>%1: los colores pueden repetirse en la combinación secreta y en un intento.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/CommandTable.cpp" line="-18"/>
        <location filename="../src/app/commands/HelpWindow.cpp" line="+2"/>
        <location filename="../src/app/statistics/StatisticsWindow.cpp" line="-417"/>
        <source>With replacement</source>
        <extracomment>Menu item under Game &gt; New game: a game whose colours may repeat.
----------
The variant whose secret may have a colour more than once.</extracomment>
        <translation>Con reposición</translation>
    </message>
    <message>
        <location filename="../src/app/commands/HelpWindow.cpp" line="+3"/>
        <source>%1: the secret has four different colors, and a guess that repeats a color is refused.</source>
        <extracomment>%1 is the menu item &quot;Without replacement&quot;, in bold.</extracomment>
        <translation>%1: la combinación secreta tiene cuatro colores distintos, y se rechaza un intento que repita un color.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/CommandTable.cpp" line="+9"/>
        <location filename="../src/app/commands/HelpWindow.cpp" line="+3"/>
        <location line="+41"/>
        <location filename="../src/app/statistics/StatisticsWindow.cpp" line="-2"/>
        <source>Without replacement</source>
        <extracomment>Menu item under Game &gt; New game: a game with four different colours.
----------
The variant whose secret has no colour twice.</extracomment>
        <translation>Sin reposición</translation>
    </message>
    <message>
        <location filename="../src/app/commands/HelpWindow.cpp" line="-36"/>
        <source>Start a game of either kind from %1.</source>
        <extracomment>%1 is the menu path &quot;Game &gt; New game&quot;, in bold.</extracomment>
        <translation>Empiece una partida de cualquiera de los dos tipos desde %1.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/CommandTable.cpp" line="+99"/>
        <location filename="../src/app/commands/HelpWindow.cpp" line="+3"/>
        <source>New game</source>
        <extracomment>Submenu of Game: starts a game of either variant.</extracomment>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <location filename="../src/app/commands/HelpWindow.cpp" line="+37"/>
        <source>Let the computer move</source>
        <extracomment>A heading of the help, about the Move command.</extracomment>
        <translation>Dejar jugar a la máquina</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 plays the active row for you: it puts in the first combination, in a fixed order, that agrees with every score so far, and commits it. You and the computer can take turns in one game.</source>
        <extracomment>%1 is the menu path of the Move command (&quot;Game &gt; Move&quot;), in bold.</extracomment>
        <translation>Con %1, la máquina juega la fila activa por usted: pone la primera combinación, en un orden fijo, que encaja con todas las puntuaciones obtenidas hasta ahora, y la confirma. Usted y la máquina pueden jugar por turnos en una misma partida.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/CommandTable.cpp" line="-16"/>
        <location filename="../src/app/commands/HelpWindow.cpp" line="+5"/>
        <source>Move</source>
        <extracomment>Menu item under Game: the computer plays the active row.</extracomment>
        <translation>Jugada de la máquina</translation>
    </message>
    <message>
        <location filename="../src/app/commands/HelpWindow.cpp" line="+4"/>
        <source>Preferences</source>
        <extracomment>A heading of the help, about the preferences window.</extracomment>
        <translation>Preferencias</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has the options below. They apply at once and are kept for the next start.</source>
        <extracomment>%1 is the menu path &quot;Info &gt; Preferences...&quot;, in bold.</extracomment>
        <translation>%1 tiene las opciones siguientes. Se aplican al momento y se guardan para la próxima vez.</translation>
    </message>
    <message>
        <location filename="../src/app/preferences/PreferenceTable.cpp" line="-84"/>
        <source>&amp;Color marks</source>
        <extracomment>A check box: a black or white symbol on each coloured peg tells its colour by shape. &quot;&amp;&quot; marks the mnemonic letter.</extracomment>
        <translation>&amp;Marcas de color</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1: every white key peg gets a dark outline, so that it stands out from an empty place.</source>
        <extracomment>%1 is the check box &quot;Outlined key pegs&quot; of the preferences, in bold.</extracomment>
        <translation>%1: cada marcador blanco lleva un contorno oscuro, para que se distinga de un hueco vacío.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>&amp;Outlined key pegs</source>
        <extracomment>A check box: the white key pegs of the scores get a dark outline. &quot;&amp;&quot; marks the mnemonic letter.</extracomment>
        <translation>Marcadores con c&amp;ontorno</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: during a game, the title of the board&apos;s box tells how many secrets still agree with every scored row.</source>
        <extracomment>%1 is the check box &quot;Show how many secrets are still possible&quot;, in bold.</extracomment>
        <translation>%1: durante una partida, el título del tablero indica cuántas combinaciones secretas concuerdan aún con todas las filas puntuadas.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>&amp;Show how many secrets are still possible</source>
        <extracomment>A preference, off by default; the count shows in the title of the board&apos;s box.</extracomment>
        <translation>Mostrar cuántas combinaciones &amp;quedan posibles</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1: a game left unfinished when the program ends, even by a logout or a crash, comes back as it was at the next start. This option alone is on at first.</source>
        <extracomment>%1 is the check box &quot;Resume an unfinished game&quot; of the preferences, in bold.</extracomment>
        <translation>%1: una partida que queda sin terminar al cerrarse el programa, incluso al cerrar la sesión o por un fallo, vuelve tal como estaba en el siguiente inicio. Solo esta opción está activada al principio.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/HelpWindow.cpp" line="-100"/>
        <source>Play starts on the top row of the board and goes down. The active row is the one whose pegs have a double, raised frame. Drag a color from the %1 window onto each peg of the active row, and drop another color on a peg to change it. When the row is full, press %3 or choose %2.</source>
        <extracomment>%1 is the palette window&apos;s title, %2 the menu path of the Commit command (&quot;Game &gt; Commit&quot;), both in bold, %3 the Enter key&apos;s name. The &quot;pegs&quot; of the active row are its places, empty at first; the active row&apos;s places are drawn with a second, raised ring around each.</extracomment>
        <translation>Se empieza por la fila de arriba del tablero y se va bajando. La fila activa es aquella cuyos huecos tienen un marco doble y en relieve. Arrastre un color de la ventana %1 a cada uno de los huecos de la fila activa, y suelte otro color sobre una ficha para cambiarla. Cuando la fila esté completa, pulse %3 o elija %2.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Board sizes</source>
        <extracomment>A heading of the help, about the board sizes.</extracomment>
        <translation>Tamaños del tablero</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The %2 group of %1 chooses the board of the next new game: how many pegs a row has, how many colors the palette offers and how many rows you have. The game in progress keeps its own size; the board window&apos;s title names the size whenever it is not four pegs, six colors and eight rows.</source>
        <extracomment>%1 is the menu path &quot;Info &gt; Preferences...&quot;, %2 the name of its group &quot;Board&quot;, both in bold.</extracomment>
        <translation>En %1, el grupo %2 elige el tablero de la próxima partida nueva: cuántas fichas tiene una fila, cuántos colores ofrece la paleta y de cuántas filas dispone usted. La partida en curso conserva su propio tamaño; el título de la ventana del tablero indica el tamaño siempre que no sea de cuatro fichas, seis colores y ocho filas.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../src/app/preferences/PreferencesWindow.cpp" line="+76"/>
        <source>Board</source>
        <comment>preferences group</comment>
        <extracomment>Title of the group of the preferences that choose the board size: pegs in a row, colours and rows.</extracomment>
        <translation>Tablero</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 needs at least as many colors as pegs, one color for each peg: with fewer colors it is grayed out, and only games with replacement can be played.</source>
        <extracomment>%1 is the menu item &quot;Without replacement&quot;, in bold.</extracomment>
        <translation>%1 necesita al menos tantos colores como fichas, un color para cada ficha: con menos colores aparece en gris, y solo se pueden jugar partidas con reposición.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Statistics</source>
        <extracomment>A heading of the help, about the statistics window.</extracomment>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every game that ends is kept in the history of your games. %1 shows, for each variant, the games played, won, lost and abandoned, the win rate, the winning streaks, the average rows of a win and the wins without Move, with a chart of wins by the number of rows beside the losses; and it looks back at the last game row by row. Reset statistics moves the history aside into a file of its own; nothing is deleted.</source>
        <extracomment>%1 is the menu path &quot;Info &gt; Statistics...&quot;, in bold.</extracomment>
        <translation>Cada partida que termina se guarda en el historial de sus partidas. %1 muestra, para cada variante, las partidas jugadas, ganadas, perdidas y abandonadas, el porcentaje de victorias, las rachas de victorias, el promedio de filas por victoria y las victorias sin jugadas de la máquina, con un gráfico de victorias según el número de filas junto a las derrotas; y repasa la última partida fila a fila. Reiniciar estadísticas aparta el historial en un archivo propio; nada se borra.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Once a game is over, each score&apos;s tooltip tells how many secrets were still possible before and after its row, and whether the row&apos;s guess could have been the secret.</source>
        <extracomment>Help text on the tooltips of the scores once a game is over.</extracomment>
        <translation>Al terminar una partida, la descripción emergente de cada puntuación indica cuántas combinaciones secretas eran aún posibles antes y después de su fila, y si el intento de la fila podía haber sido la combinación secreta.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your game is saved as you play, and saving never holds you up. If the game is stopped abruptly or the power fails, only what had not yet reached the disk is lost: on a healthy disk, the last moment of play; on a slow one, at most the last change or two. A finished game counts once in your statistics, whatever the moment of the stop. When the disk is full, the game saved before stays as it was.</source>
        <extracomment>How the game in progress is saved on the disk. &quot;Stopped abruptly&quot;: the program killed, or the computer switched off without shutting down.</extracomment>
        <translation>Su partida se guarda mientras juega, y guardarla nunca le hace esperar. Si el juego se detiene de forma brusca o se corta la luz, solo se pierde lo que aún no había llegado al disco: con un disco en buen estado, el último instante de juego; con uno lento, como mucho el último cambio o los dos últimos. Una partida terminada cuenta una sola vez en sus estadísticas, sea cual sea el momento de la interrupción. Cuando el disco está lleno, la partida guardada antes se queda como estaba.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Keys</source>
        <extracomment>A heading of the help, over the table of keys.</extracomment>
        <translation>Teclas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The keys work whichever of the two windows is active.</source>
        <extracomment>The two windows: the board and the palette.</extracomment>
        <translation>Las teclas funcionan sea cual sea la ventana activa.</translation>
    </message>
    <message>
        <location filename="../src/app/dialogs/InfoPanel.cpp" line="-5"/>
        <source>Info Panel</source>
        <extracomment>Title of the about window, opened from Info &gt; Info Panel...</extracomment>
        <translation>Panel de información</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Version %1</source>
        <extracomment>%1 is the version number, such as 1.0.0.</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A code-breaking game: find four hidden colors out of six.</source>
        <extracomment>The about window&apos;s one-line description of the game; the desktop entry&apos;s GenericName says the same (&quot;Code-Breaking Game&quot;).</extracomment>
        <translation>Un juego de descifrar códigos: descubra cuatro colores escondidos de entre seis.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/CommandTable.cpp" line="+12"/>
        <location filename="../src/app/commands/HelpWindow.cpp" line="-86"/>
        <location line="+42"/>
        <location line="+20"/>
        <source>Info</source>
        <extracomment>Menu of the menu bar: the info panel, the statistics, the preferences and the help.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Info Panel...</source>
        <extracomment>Menu item under Info: opens the window about the program.</extracomment>
        <translation>Panel de información...</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/app/commands/HelpWindow.cpp" line="+1"/>
        <source>Statistics...</source>
        <extracomment>Menu item under Info: opens the statistics of the games played.</extracomment>
        <translation>Estadísticas...</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/app/commands/HelpWindow.cpp" line="-62"/>
        <location line="+42"/>
        <source>Preferences...</source>
        <extracomment>Menu item under Info: opens the preferences window.</extracomment>
        <translation>Preferencias...</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Help...</source>
        <extracomment>Menu item under Info: opens the help window.</extracomment>
        <translation>Ayuda...</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Hide</source>
        <extracomment>Item of the menu bar: minimises both windows.</extracomment>
        <translation>Ocultar</translation>
    </message>
    <message>
        <location filename="../src/game/Controller.cpp" line="+304"/>
        <source>Hueriddle (without replacement)</source>
        <extracomment>The board window&apos;s title during a game where the secret has no colour twice.</extracomment>
        <translation>Hueriddle (sin reposición)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hueriddle (with replacement)</source>
        <extracomment>The board window&apos;s title during a game where colours may repeat.</extracomment>
        <translation>Hueriddle (con reposición)</translation>
    </message>
    <message>
        <location filename="../src/app/AppController.cpp" line="+64"/>
        <location filename="../src/game/Controller.cpp" line="-214"/>
        <location line="+6"/>
        <source>Alert</source>
        <extracomment>Title of a notice about a row that cannot be committed; its message says why. A gentle notice, not a warning of danger.</extracomment>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hueriddle is already running on the display %1. Only one game can be played at a time.</source>
        <extracomment>Shown when the game is started while it runs on another screen of the same user. %1 is that display&apos;s name, such as &quot;:1&quot;.</extracomment>
        <translation>Hueriddle ya se está ejecutando en la pantalla %1. Solo se puede jugar una partida a la vez.</translation>
    </message>
    <message>
        <location filename="../src/game/Controller.cpp" line="-74"/>
        <source>All four colors must be set.</source>
        <extracomment>Message of a notice: Commit was chosen before the four pegs of the active row had a colour.</extracomment>
        <translation>Hay que poner los cuatro colores.</translation>
    </message>
    <message>
        <location filename="../src/app/AppController.cpp" line="+3"/>
        <location filename="../src/game/Controller.cpp" line="+195"/>
        <source>OK</source>
        <extracomment>The one button of every alert.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/game/Controller.cpp" line="-192"/>
        <source>All %n colors must be set.</source>
        <extracomment>Message of a notice: Commit was chosen before every peg of the active row had a colour; %n is the number of pegs in a row (3, 5 or 6).</extracomment>
        <translation>
            <numerusform>Hay que poner %n color.</numerusform>
            <numerusform>Hay que poner los %n colores.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+74"/>
        <source>No double colors, please.</source>
        <extracomment>Message of a notice: a game without replacement refuses a row that has a colour twice.</extracomment>
        <translation>Sin colores repetidos, por favor.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Congratulations!</source>
        <extracomment>Title of the alert that ends a won game.</extracomment>
        <translation>¡Felicidades!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You win.</source>
        <extracomment>Message of the alert that ends a won game.</extracomment>
        <translation>Ha ganado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game over.</source>
        <extracomment>Title of the alert that ends a game lost after the eighth row.</extracomment>
        <translation>Fin de la partida.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You lose.</source>
        <extracomment>Message of the alert that ends a lost game.</extracomment>
        <translation>Ha perdido.</translation>
    </message>
    <message>
        <location line="+179"/>
        <source>%1 – %2</source>
        <extracomment>The board window&apos;s title on a board of another size than four pegs, six colours and eight rows. %1 is the title that names the variant, &quot;Hueriddle (with replacement)&quot;; %2 names the size, &quot;5 pegs, 8 colors, 10 rows&quot;.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <location filename="../src/views/Peg.cpp" line="+35"/>
        <source>empty</source>
        <extracomment>Read by screen readers after a peg&apos;s label for a hole with no colour (&quot;Row 1, position 2: empty&quot;).</extracomment>
        <translation>vacío</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>black</source>
        <extracomment>Read by screen readers: the colour of a peg that is black.</extracomment>
        <translation>negro</translation>
    </message>
    <message>
        <location filename="../src/rules/ColorCode.h" line="-3"/>
        <source>white</source>
        <extracomment>A colour&apos;s name, alone after a label (&quot;Palette: white&quot;) and put into sentences (&quot;A %1 peg&quot;); see translations/README.md.</extracomment>
        <translation>blanco</translation>
    </message>
    <message>
        <location filename="../src/views/Peg.cpp" line="+4"/>
        <source>color %1</source>
        <extracomment>Read by screen readers for a colour that has no name; %1 is its hex code, such as #ff808080.</extracomment>
        <translation>color %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1. %2</source>
        <extracomment>Read by screen readers for a peg of the active row: %1 is what the peg shows (&quot;An empty hole&quot;, &quot;A red peg&quot;), %2 how to commit the row.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <location filename="../src/views/CellView.cpp" line="+30"/>
        <source>%1: %2</source>
        <extracomment>Read by screen readers: a peg&apos;s label, then its colour or a score (&quot;Row 1, position 2: red&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/views/Peg.cpp" line="-8"/>
        <source>A %1 peg</source>
        <extracomment>Read by screen readers; %1 is a colour&apos;s name, translated alone (&quot;A red peg&quot;).</extracomment>
        <translation>Una ficha de color %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An empty hole</source>
        <extracomment>Read by screen readers for a place of the board with no peg in it.</extracomment>
        <translation>Un hueco vacío</translation>
    </message>
    <message>
        <location filename="../src/app/statistics/StatisticsWindow.cpp" line="-35"/>
        <source>Games played</source>
        <extracomment>Statistics: games played (won, lost or abandoned).</extracomment>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Won</source>
        <extracomment>Statistics: games won.</extracomment>
        <translation>Ganadas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lost</source>
        <extracomment>Statistics: games lost (eight rows without finding the secret).</extracomment>
        <translation>Perdidas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Abandoned</source>
        <extracomment>Statistics: games given up by starting a new game.</extracomment>
        <translation>Abandonadas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Win rate</source>
        <extracomment>Statistics: won games out of those played, in percent.</extracomment>
        <translation>Porcentaje de victorias</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Current winning streak</source>
        <extracomment>Statistics: wins in a row up to the last game.</extracomment>
        <translation>Racha actual de victorias</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Best winning streak</source>
        <extracomment>Statistics: the most wins in a row.</extracomment>
        <translation>Mejor racha de victorias</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Average rows of a win</source>
        <extracomment>Statistics: the mean number of rows of a won game.</extracomment>
        <translation>Promedio de filas por victoria</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wins without Move</source>
        <extracomment>Statistics: games won without using the &quot;Move&quot; command.</extracomment>
        <translation>Victorias sin jugadas de la máquina</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Hueriddle Statistics</source>
        <extracomment>The title of the statistics window.</extracomment>
        <translation>Estadísticas de Hueriddle</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Board &amp;size:</source>
        <extracomment>Label of the choice of the board size whose statistics are shown. &quot;&amp;&quot; marks the mnemonic letter.</extracomment>
        <translation>&amp;Tamaño del tablero:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Board size</source>
        <extracomment>The accessible name of the choice of the board size whose statistics are shown.</extracomment>
        <translation>Tamaño del tablero</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Last game</source>
        <extracomment>The box that looks back at the last game, row by row.</extracomment>
        <translation>Última partida</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Guess</source>
        <extracomment>Column of the last game&apos;s table: the colors of a row&apos;s guess.</extracomment>
        <translation>Intento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Score</source>
        <extracomment>Column of the last game&apos;s table: the row&apos;s score.</extracomment>
        <translation>Puntuación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Possible before</source>
        <extracomment>Column of the last game&apos;s table: secrets still possible before the row.</extracomment>
        <translation>Posibles antes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Possible after</source>
        <extracomment>Column of the last game&apos;s table: secrets still possible after the row.</extracomment>
        <translation>Posibles después</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could win</source>
        <extracomment>Column of the last game&apos;s table: whether the guess could have been the secret.</extracomment>
        <translation>Podía ganar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rows of the last game</source>
        <extracomment>The accessible name of the table that looks back at the last game.</extracomment>
        <translation>Filas de la última partida</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;Reset statistics...</source>
        <extracomment>Button of the statistics window; it asks before moving the history aside.</extracomment>
        <translation>&amp;Reiniciar estadísticas...</translation>
    </message>
    <message numerus="yes">
        <location line="+163"/>
        <source>%n damaged or unknown lines of the history were skipped; the file keeps them.</source>
        <extracomment>%n is a number of lines of the history file that could not be read.</extracomment>
        <translation>
            <numerusform>Se omitió %n línea dañada o desconocida del historial; el archivo la conserva.</numerusform>
            <numerusform>Se omitieron %n líneas dañadas o desconocidas del historial; el archivo las conserva.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n games of a later version of Hueriddle are kept but not counted.</source>
        <extracomment>%n is a number of games written by a newer version of the program.</extracomment>
        <translation>
            <numerusform>%n partida de una versión posterior de Hueriddle se conserva pero no se cuenta.</numerusform>
            <numerusform>%n partidas de una versión posterior de Hueriddle se conservan pero no se cuentan.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 (standard)</source>
        <extracomment>The default board in the choice of the board size; %1 names its size (&quot;4 pegs, 6 colors, 8 rows&quot;).</extracomment>
        <translation>%1 (estándar)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 %</source>
        <extracomment>A win rate; %1 is the percentage, written with the locale&apos;s digits.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No game has ended yet.</source>
        <extracomment>Shown in the &quot;Last game&quot; box before any game has ended.</extracomment>
        <translation>Aún no ha terminado ninguna partida.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Won on row %1.</source>
        <extracomment>The last game&apos;s result; %1 is the number of rows it took.</extracomment>
        <translation>Ganada en la fila %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lost.</source>
        <extracomment>The last game&apos;s result: the secret was not found on the board&apos;s last row.</extracomment>
        <translation>Perdida.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, %2. %3 The secret: %4.</source>
        <extracomment>The last game in a sentence: %1 the variant, %2 the date and time, %3 its result, %4 the secret&apos;s colors.</extracomment>
        <translation>%1, %2. %3 La combinación secreta: %4.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 (Move)</source>
        <extracomment>A guess the computer played; %1 lists its colors.</extracomment>
        <translation>%1 (jugada de la máquina)</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/views/Result.cpp" line="+54"/>
        <source>%1 black, %2 white</source>
        <extracomment>Read by screen readers after a row&apos;s label: what its score shows, %1 black key pegs (right colour, right place), %2 white ones (right colour, other place).</extracomment>
        <translation>negros: %1, blancos: %2</translation>
    </message>
    <message>
        <location line="-391"/>
        <source>yes</source>
        <extracomment>In the last game&apos;s column &quot;Could win&quot;: the guess could have been the secret.</extracomment>
        <translation>sí</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no</source>
        <extracomment>In the last game&apos;s column &quot;Could win&quot;: the guess could not have been the secret.</extracomment>
        <translation>no</translation>
    </message>
    <message numerus="yes">
        <location line="+358"/>
        <source>Abandoned after %n rows.</source>
        <extracomment>The last game&apos;s result; %n is the number of rows committed before a new game.</extracomment>
        <translation>
            <numerusform>Abandonada tras %n fila.</numerusform>
            <numerusform>Abandonada tras %n filas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 (%2), %3. %4 The secret: %5.</source>
        <extracomment>The last game, on a board other than the default one, in a sentence: %1 the variant, %2 the board&apos;s size (&quot;5 pegs, 8 colors, 10 rows&quot;), %3 the date and time, %4 its result, %5 the secret&apos;s colors.</extracomment>
        <translation>%1 (%2), %3. %4 La combinación secreta: %5.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Reset statistics</source>
        <extracomment>Title of the question asked before the statistics are reset.</extracomment>
        <translation>Reiniciar estadísticas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start the statistics afresh? The history of your games is kept in a file of its own, not deleted.</source>
        <extracomment>The question asked before the statistics are reset.</extracomment>
        <translation>¿Empezar las estadísticas de nuevo? El historial de sus partidas se guarda en un archivo propio, no se borra.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset</source>
        <extracomment>The button that confirms the reset of the statistics.</extracomment>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <extracomment>The button that leaves the statistics as they are.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/views/Result.cpp" line="+8"/>
        <source>%1 in the right place, %2 in another place</source>
        <extracomment>A row&apos;s score explained for screen readers: %1 pegs of the right colour in the right place, %2 of a right colour in another place.</extracomment>
        <translation>%1 en su sitio, %2 en otro sitio</translation>
    </message>
    <message>
        <location filename="../src/app/preferences/PreferencesWindow.cpp" line="-35"/>
        <source>Hueriddle Preferences</source>
        <extracomment>Title of the preferences window.</extracomment>
        <translation>Preferencias de Hueriddle</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>A new size applies from the next new game; the game in progress keeps its own.</source>
        <extracomment>Under the board size&apos;s spin boxes in the preferences.</extracomment>
        <translation>Un tamaño nuevo se aplica a partir de la próxima partida nueva; la partida en curso conserva el suyo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With fewer colors than pegs, only games with replacement can be played.</source>
        <extracomment>Under the board size&apos;s spin boxes while there are fewer colours than pegs.</extracomment>
        <translation>Con menos colores que fichas, solo se pueden jugar partidas con reposición.</translation>
    </message>
    <message>
        <location filename="../src/app/preferences/PreferenceTable.cpp" line="-49"/>
        <source>Every colored peg carries a black or white mark whose shape alone tells its color.</source>
        <extracomment>The explanation under the check box &quot;Color marks&quot;.</extracomment>
        <translation>Cada ficha de color lleva una marca negra o blanca cuya forma basta para indicar su color.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: every colored peg carries a black or white mark whose shape tells its color, for players who tell some of the colors apart poorly. Red has a triangle pointing up, green a cross, yellow a triangle pointing down, blue two horizontal bars, magenta a ring and cyan two vertical bars; on larger boards, white has its upper right and lower left quarters marked and brown its left half.</source>
        <extracomment>%1 is the check box &quot;Color marks&quot; of the preferences, in bold.</extracomment>
        <translation>%1: cada ficha de color lleva una marca negra o blanca cuya forma indica su color, para quienes distinguen mal algunos de los colores. El rojo tiene un triángulo que apunta hacia arriba; el verde, una cruz; el amarillo, un triángulo que apunta hacia abajo; el azul, dos barras horizontales; el magenta, un anillo, y el cian, dos barras verticales. En los tableros más grandes, el blanco tiene marcados sus cuartos superior derecho e inferior izquierdo, y el marrón, su mitad izquierda.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>White key pegs get a dark outline, so that they stand out from empty places.</source>
        <extracomment>The explanation under the check box &quot;Outlined key pegs&quot;; an empty place is a hole of the board with no peg.</extracomment>
        <translation>Los marcadores blancos llevan un contorno oscuro, para que se distingan de los huecos vacíos.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>During a game, the board&apos;s title tells how many secrets still agree with every scored row.</source>
        <extracomment>Explains the preference &quot;Show how many secrets are still possible&quot;.</extracomment>
        <translation>Durante una partida, el título del tablero indica cuántas combinaciones secretas concuerdan aún con todas las filas puntuadas.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&amp;Pegs in a row:</source>
        <extracomment>The label of a spin box in the preferences&apos; &quot;Board&quot; group: how many pegs a row of the board has. &quot;&amp;&quot; marks the mnemonic letter.</extracomment>
        <translation>&amp;Fichas por fila:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pegs in a row</source>
        <extracomment>Read by screen readers: the name of the spin box &quot;Pegs in a row:&quot;.</extracomment>
        <translation>Fichas por fila</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: from %2 to %3; four at first.</source>
        <extracomment>%1 is the spin box &quot;Pegs in a row&quot; in bold; %2 to %3 its range.</extracomment>
        <translation>%1: de %2 a %3; cuatro al principio.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Co&amp;lors:</source>
        <extracomment>The label of a spin box in the preferences&apos; &quot;Board&quot; group: how many colours the palette offers. &quot;&amp;&quot; marks the mnemonic letter.</extracomment>
        <translation>Co&amp;lores:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: from %2 to %3; six at first. The seventh color is white, the eighth brown.</source>
        <extracomment>%1 is the spin box &quot;Colors&quot; in bold; %2 to %3 its range.</extracomment>
        <translation>%1: de %2 a %3; seis al principio. El séptimo color es el blanco, y el octavo, el marrón.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ro&amp;ws:</source>
        <extracomment>The label of a spin box in the preferences&apos; &quot;Board&quot; group: how many rows the player has to find the secret. &quot;&amp;&quot; marks the mnemonic letter.</extracomment>
        <translation>F&amp;ilas:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rows</source>
        <extracomment>Read by screen readers: the name of the spin box &quot;Rows:&quot;.</extracomment>
        <translation>Filas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: from %2 to %3; eight at first.</source>
        <extracomment>%1 is the spin box &quot;Rows&quot; in bold; %2 to %3 its range.</extracomment>
        <translation>%1: de %2 a %3; ocho al principio.</translation>
    </message>
    <message>
        <location filename="../src/app/statistics/WinsChart.cpp" line="+25"/>
        <source>Wins by rows</source>
        <extracomment>The name of the chart of wins by rows, for screen readers.</extracomment>
        <translation>Victorias por filas</translation>
    </message>
    <message numerus="yes">
        <location line="+26"/>
        <source>%n rows: %1</source>
        <extracomment>One entry of the chart&apos;s text: %n rows played, %1 games won with that many.</extracomment>
        <translation>
            <numerusform>%n fila: %1</numerusform>
            <numerusform>%n filas: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wins by the number of rows: %1. Lost: %2.</source>
        <extracomment>The chart of wins by rows as text for screen readers; %1 lists &quot;rows: wins&quot; entries, %2 is the number of games lost.</extracomment>
        <translation>Victorias según el número de filas: %1. Perdidas: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>lost</source>
        <extracomment>Label under the bar of lost games in the chart of wins by rows; keep it short.</extracomment>
        <translation>perd.</translation>
    </message>
    <message>
        <location filename="../src/app/preferences/PreferenceTable.cpp" line="-53"/>
        <source>&amp;Resume an unfinished game</source>
        <extracomment>A preference, on by default: the game left unfinished comes back at the next start.</extracomment>
        <translation>&amp;Reanudar una partida sin terminar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A game left unfinished when the program ends comes back as it was at the next start; otherwise every start begins a new game.</source>
        <extracomment>Explains the preference &quot;Resume an unfinished game&quot;.</extracomment>
        <translation>Una partida que queda sin terminar al cerrar el programa vuelve tal como estaba en el siguiente inicio; si no, cada inicio empieza una partida nueva.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/HelpWindow.cpp" line="-91"/>
        <source>The %1 window opens beside the board and stays above it. Move either window where you like: both open there again at the next start.</source>
        <extracomment>%1 is the palette window&apos;s title in bold. Both windows&apos; places are kept from one start to the next.</extracomment>
        <translation>La ventana %1 se abre junto al tablero y se mantiene por encima de él. Mueva cualquiera de las dos ventanas adonde quiera: ambas volverán a abrirse allí en el próximo inicio.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/board/Hindsight.cpp" line="+29"/>
        <source>Before this row %n secrets were still possible, after it %1. This guess could have been the secret.</source>
        <extracomment>Tooltip of a score once the game is over, for a guess that agreed with every row scored before it. %n is the number of secrets that agreed with every row scored before this row, %1 the number that agreed after it.</extracomment>
        <translation>
            <numerusform>Antes de esta fila aún era posible %n combinación secreta; después, %1. Este intento podía haber sido la combinación secreta.</numerusform>
            <numerusform>Antes de esta fila aún eran posibles %n combinaciones secretas; después, %1. Este intento podía haber sido la combinación secreta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Before this row %n secrets were still possible, after it %1. This guess could no longer be the secret.</source>
        <extracomment>Tooltip of a score once the game is over, for a guess that no longer agreed with the rows scored before it. %n is the number of secrets that agreed with every row scored before this row, %1 the number that agreed after it.</extracomment>
        <translation>
            <numerusform>Antes de esta fila aún era posible %n combinación secreta; después, %1. Este intento ya no podía ser la combinación secreta.</numerusform>
            <numerusform>Antes de esta fila aún eran posibles %n combinaciones secretas; después, %1. Este intento ya no podía ser la combinación secreta.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/views/BoardSizeText.cpp" line="+15"/>
        <source>%1, %2, %3</source>
        <comment>board size</comment>
        <extracomment>A board size in words, &quot;4 pegs, 6 colors, 8 rows&quot;: %1 the pegs in a row (&quot;4 pegs&quot;), %2 the colors (&quot;6 colors&quot;), %3 the rows (&quot;8 rows&quot;).</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <location line="-7"/>
        <source>%n pegs</source>
        <extracomment>Part of a board size: the pegs in a row of the board.</extracomment>
        <translation>
            <numerusform>%n ficha</numerusform>
            <numerusform>%n fichas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n colors</source>
        <extracomment>Part of a board size: the colors a secret is made of.</extracomment>
        <translation>
            <numerusform>%n color</numerusform>
            <numerusform>%n colores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n rows</source>
        <extracomment>Part of a board size: the rows the player has to find the secret.</extracomment>
        <translation>
            <numerusform>%n fila</numerusform>
            <numerusform>%n filas</numerusform>
        </translation>
    </message>
</context>
</TS>
