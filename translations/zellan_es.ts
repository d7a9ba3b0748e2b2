<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Game</name>
    <message>
        <source>White win the game!</source>
        <translation>¡Gana Blanco!</translation>
    </message>
    <message>
        <source>Black win the game!</source>
        <translation>¡Gana Negro!</translation>
    </message>
    <message>
        <source>Tie</source>
        <translation>Empate</translation>
    </message>
    <message>
        <source>The Winner</source>
        <translation>Ganador</translation>
    </message>
</context>
<context>
    <name>GameFlow</name>
    <message>
        <source>It&apos;s not a empty square.</source>
        <translation>Esa casilla no está vacía.</translation>
    </message>
    <message>
        <source>That&apos;s not a valid move.</source>
        <translation>Esa jugada no es válida.</translation>
    </message>
    <message>
        <source>White can&apos;t move! Please press the pass button!</source>
        <translation>¡Blanco no puede mover! ¡Pulsa Pasar!</translation>
    </message>
    <message>
        <source>Black can&apos;t move! Please press the pass button!</source>
        <translation>¡Negro no puede mover! ¡Pulsa Pasar!</translation>
    </message>
    <message>
        <source>Over</source>
        <extracomment>The title of the message telling a side it cannot move.</extracomment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Move %1</source>
        <extracomment>A step of Replay: %1 is the number of the move, passes not counted.</extracomment>
        <translation>Jugada %1</translation>
    </message>
    <message>
        <source>Player 1 pass!</source>
        <translation>¡El jugador 1 pasa!</translation>
    </message>
    <message>
        <source>Player 2 pass!</source>
        <translation>¡El jugador 2 pasa!</translation>
    </message>
    <message>
        <source>End of replay.</source>
        <translation>Fin de la repetición.</translation>
    </message>
    <message>
        <source>Zellan</source>
        <translation>Zellan</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>The title of Replay&apos;s messages.</extracomment>
        <translation>Jugada</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>Zellan cannot use its move journal %1: %2.</source>
        <extracomment>%1 is the journal&apos;s file, %2 what is wrong with it.</extracomment>
        <translation>Zellan no puede usar su registro de jugadas %1: %2.</translation>
    </message>
    <message>
        <source>It has been left as it is.</source>
        <translation>El archivo se ha dejado tal como estaba.</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (it holds a trigger)</source>
        <translation>el archivo no es un registro de jugadas de Zellan (contiene un disparador)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (it holds a generated column)</source>
        <translation>el archivo no es un registro de jugadas de Zellan (contiene una columna generada)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (moves is not a table)</source>
        <translation>el archivo no es un registro de jugadas de Zellan (moves no es una tabla)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (moves is a virtual table)</source>
        <translation>el archivo no es un registro de jugadas de Zellan (moves es una tabla virtual)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves is a WITHOUT ROWID table)</source>
        <translation>el archivo no es un registro de jugadas de Zellan (su tabla moves es una tabla WITHOUT ROWID)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has a primary key)</source>
        <translation>el archivo no es un registro de jugadas de Zellan (su tabla moves tiene una clave primaria)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has no field moves)</source>
        <translation>el archivo no es un registro de jugadas de Zellan (su tabla moves no tiene el campo moves)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its field moves does not keep whole numbers)</source>
        <translation>el archivo no es un registro de jugadas de Zellan (su campo moves no guarda números enteros)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has a field that must be filled in)</source>
        <translation>el archivo no es un registro de jugadas de Zellan (su tabla moves tiene un campo obligatorio)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has a field with a default value)</source>
        <translation>el archivo no es un registro de jugadas de Zellan (su tabla moves tiene un campo con valor por defecto)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has a field named rowid)</source>
        <translation>el archivo no es un registro de jugadas de Zellan (su tabla moves tiene un campo llamado rowid)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has a UNIQUE constraint)</source>
        <translation>el archivo no es un registro de jugadas de Zellan (su tabla moves tiene una restricción UNIQUE)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has an index)</source>
        <translation>el archivo no es un registro de jugadas de Zellan (su tabla moves tiene un índice)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has a foreign key)</source>
        <translation>el archivo no es un registro de jugadas de Zellan (su tabla moves tiene una clave foránea)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has a CHECK constraint)</source>
        <translation>el archivo no es un registro de jugadas de Zellan (su tabla moves tiene una restricción CHECK)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (%1)</source>
        <translation>el archivo no es un registro de jugadas de Zellan (%1)</translation>
    </message>
    <message>
        <source>its folder is read-only</source>
        <translation>su carpeta es de solo lectura</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>it is in use by another Zellan window</source>
        <translation>lo está usando otra ventana de Zellan</translation>
    </message>
    <message>
        <source>the file is damaged (%1)</source>
        <translation>el archivo está dañado (%1)</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the file could not be opened (%1)</source>
        <translation>no se pudo abrir el archivo (%1)</translation>
    </message>
    <message>
        <source>the file could not be created (%1)</source>
        <translation>no se pudo crear el archivo (%1)</translation>
    </message>
    <message>
        <source>the file could not be read (%1)</source>
        <translation>no se pudo leer el archivo (%1)</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>no se pudo escribir el archivo (%1)</translation>
    </message>
    <message>
        <source>it holds a record that is neither a move nor a pass (not a whole number)</source>
        <translation>contiene un registro que no es ni jugada ni pase (no es un número entero)</translation>
    </message>
    <message>
        <source>it holds a record that is neither a move nor a pass (%1)</source>
        <translation>contiene un registro que no es ni jugada ni pase (%1)</translation>
    </message>
    <message>
        <source>%1 is neither a move nor a pass, so it was not recorded</source>
        <translation>%1 no es ni jugada ni pase, así que no se registró</translation>
    </message>
    <message>
        <source>it holds no record to take back</source>
        <translation>no contiene ningún registro que deshacer</translation>
    </message>
</context>
<context>
    <name>JournalGuard</name>
    <message>
        <source>Zellan</source>
        <translation>Zellan</translation>
    </message>
</context>
<context>
    <name>MessagePanel</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>New game.</source>
        <translation>Partida nueva.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>Turno de Negro.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>Turno de Blanco.</translation>
    </message>
    <message>
        <source>Black must pass.</source>
        <translation>Negro debe pasar.</translation>
    </message>
    <message>
        <source>White must pass.</source>
        <translation>Blanco debe pasar.</translation>
    </message>
    <message>
        <source>Game over, Black wins.</source>
        <translation>Fin de la partida, gana Negro.</translation>
    </message>
    <message>
        <source>Game over, White wins.</source>
        <translation>Fin de la partida, gana Blanco.</translation>
    </message>
    <message>
        <source>Game over, a tie.</source>
        <translation>Fin de la partida, empate.</translation>
    </message>
    <message>
        <source>Black %1, White %2.</source>
        <extracomment>The two disc counts, %1 Black&apos;s and %2 White&apos;s.</extracomment>
        <translation>Negro %1, Blanco %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1, Black, turns %2.</source>
        <extracomment>%1 is the square played, %2 the list of the squares whose discs it turned.</extracomment>
        <translation>
            <numerusform>%1, Negro, voltea %2.</numerusform>
            <numerusform>%1, Negro, voltea %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, White, turns %2.</source>
        <extracomment>%1 is the square played, %2 the list of the squares whose discs it turned.</extracomment>
        <translation>
            <numerusform>%1, Blanco, voltea %2.</numerusform>
            <numerusform>%1, Blanco, voltea %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Black passes.</source>
        <translation>Negro pasa.</translation>
    </message>
    <message>
        <source>White passes.</source>
        <translation>Blanco pasa.</translation>
    </message>
    <message>
        <source>Black&apos;s pass and %1 taken back.</source>
        <extracomment>%1 is the square of the move taken back.</extracomment>
        <translation>Se deshacen el pase de Negro y %1.</translation>
    </message>
    <message>
        <source>White&apos;s pass and %1 taken back.</source>
        <extracomment>%1 is the square of the move taken back.</extracomment>
        <translation>Se deshacen el pase de Blanco y %1.</translation>
    </message>
    <message>
        <source>%1 taken back.</source>
        <extracomment>%1 is the square of the move taken back.</extracomment>
        <translation>Se deshace %1.</translation>
    </message>
    <message>
        <source>Black has no move and must pass.</source>
        <translation>Negro no tiene jugada y debe pasar.</translation>
    </message>
    <message>
        <source>White has no move and must pass.</source>
        <translation>Blanco no tiene jugada y debe pasar.</translation>
    </message>
    <message numerus="yes">
        <source>Black can play %1.</source>
        <extracomment>%1 is the list of the squares where the side to move can play.</extracomment>
        <translation>
            <numerusform>Negro solo puede jugar %1.</numerusform>
            <numerusform>Negro puede jugar %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>White can play %1.</source>
        <extracomment>%1 is the list of the squares where the side to move can play.</extracomment>
        <translation>
            <numerusform>Blanco solo puede jugar %1.</numerusform>
            <numerusform>Blanco puede jugar %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Black has none.</source>
        <translation>Negro no tiene fichas.</translation>
    </message>
    <message numerus="yes">
        <source>Black has %1.</source>
        <extracomment>%1 is the list of the squares holding a black disc.</extracomment>
        <translation>
            <numerusform>Negro solo tiene %1.</numerusform>
            <numerusform>Negro tiene %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>White has none.</source>
        <translation>Blanco no tiene fichas.</translation>
    </message>
    <message numerus="yes">
        <source>White has %1.</source>
        <extracomment>%1 is the list of the squares holding a white disc.</extracomment>
        <translation>
            <numerusform>Blanco solo tiene %1.</numerusform>
            <numerusform>Blanco tiene %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is no square.</source>
        <extracomment>%1 is what was typed, a letter and a digit, such as i9.</extracomment>
        <translation>%1 no es una casilla.</translation>
    </message>
    <message>
        <source>Undo is not available now.</source>
        <translation>Deshacer no está disponible ahora.</translation>
    </message>
    <message>
        <source>Replay is not available now.</source>
        <translation>Repetición no está disponible ahora.</translation>
    </message>
    <message>
        <source>Pass is not available now.</source>
        <translation>Pasar no está disponible ahora.</translation>
    </message>
    <message>
        <source>Hint is not available now.</source>
        <translation>Pista no está disponible ahora.</translation>
    </message>
    <message>
        <source>%1 does nothing. Type a square, like d6.</source>
        <extracomment>%1 is the character typed. d6 is a square&apos;s name, the same in every language.</extracomment>
        <translation>%1 no hace nada. Escribe una casilla, como d6.</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <extracomment>A square as a screen reader names it; %1 is its name, such as d6.</extracomment>
        <translation>%1, vacía</translation>
    </message>
    <message>
        <source>%1, hint</source>
        <extracomment>A square as a screen reader names it; %1 is its name, such as d6.</extracomment>
        <translation>%1, pista</translation>
    </message>
    <message>
        <source>%1, black disc</source>
        <extracomment>A square as a screen reader names it; %1 is its name, such as d6.</extracomment>
        <translation>%1, ficha negra</translation>
    </message>
    <message>
        <source>%1, white disc</source>
        <extracomment>A square as a screen reader names it; %1 is its name, such as d6.</extracomment>
        <translation>%1, ficha blanca</translation>
    </message>
    <message>
        <source>%1, empty.</source>
        <extracomment>The board&apos;s cursor on a square; %1 is its name, such as d6.</extracomment>
        <translation>%1, vacía.</translation>
    </message>
    <message>
        <source>%1, Black.</source>
        <extracomment>The board&apos;s cursor on a square; %1 is its name, such as d6.</extracomment>
        <translation>%1, Negro.</translation>
    </message>
    <message>
        <source>%1, White.</source>
        <extracomment>The board&apos;s cursor on a square; %1 is its name, such as d6.</extracomment>
        <translation>%1, Blanco.</translation>
    </message>
    <message numerus="yes">
        <source>%1, hint, Black can play here, turns %2.</source>
        <extracomment>The board&apos;s cursor on a square Hint marks, where Black can play; %1 is the square, %2 the list of the squares a move there would turn.</extracomment>
        <translation>
            <numerusform>%1, pista, Negro puede jugar aquí, voltea %2.</numerusform>
            <numerusform>%1, pista, Negro puede jugar aquí, voltea %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, hint, White can play here, turns %2.</source>
        <extracomment>The board&apos;s cursor on a square Hint marks, where White can play; %1 is the square, %2 the list of the squares a move there would turn.</extracomment>
        <translation>
            <numerusform>%1, pista, Blanco puede jugar aquí, voltea %2.</numerusform>
            <numerusform>%1, pista, Blanco puede jugar aquí, voltea %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, empty, Black can play here, turns %2.</source>
        <extracomment>The board&apos;s cursor on an empty square where Black can play; %1 is the square, %2 the list of the squares a move there would turn.</extracomment>
        <translation>
            <numerusform>%1, vacía, Negro puede jugar aquí, voltea %2.</numerusform>
            <numerusform>%1, vacía, Negro puede jugar aquí, voltea %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, empty, White can play here, turns %2.</source>
        <extracomment>The board&apos;s cursor on an empty square where White can play; %1 is the square, %2 the list of the squares a move there would turn.</extracomment>
        <translation>
            <numerusform>%1, vacía, Blanco puede jugar aquí, voltea %2.</numerusform>
            <numerusform>%1, vacía, Blanco puede jugar aquí, voltea %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Zellan</source>
        <translation>Acerca de Zellan</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versión 1.0</translation>
    </message>
    <message>
        <source>Zellan</source>
        <translation>Zellan</translation>
    </message>
    <message>
        <source>Programmers: the Zellan developers</source>
        <translation>Programadores: los desarrolladores de Zellan</translation>
    </message>
    <message>
        <source>Class: Games</source>
        <translation>Clase: Juegos</translation>
    </message>
    <message>
        <source>Date: April 24, 2006
</source>
        <translation>Fecha: 24/04/2006
</translation>
    </message>
</context>
<context>
    <name>frmHTP</name>
    <message>
        <source>How to play</source>
        <comment>title</comment>
        <extracomment>The window&apos;s title.</extracomment>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>How to play</source>
        <comment>heading</comment>
        <extracomment>The heading over the rules, in a place as wide as &quot;How to play&quot; in English.</extracomment>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Zellan is a game for two players, Black and White. Black moves first; after that the players take turns, each placing one disc of their own colour face up on an empty square. Once a disc is on the board it never moves again, but it may be turned over, and then it shows the other colour.

A move is allowed only if it captures at least one of the opponent&apos;s discs. To move, click the square you choose, or type its name: its column letter a to h, then its row 1 to 8 from the top (d6); with a screen reader, type ? to hear the whole position. If you are not sure where you can play, choose Hint and the program marks every square where a legal move can be made. A disc, or an unbroken line of discs of one colour, is captured when it becomes enclosed at both ends by discs of the opponent, one of which is the disc just placed. Captures run along rows, columns and diagonals, in any of the eight directions from the new disc, and one move may capture in several directions at once. Every captured disc is turned over to the colour of the player who captured it.</source>
        <translation>Zellan es un juego para dos, Negro y Blanco. Empieza Negro y luego se turnan; cada uno pone una ficha con su color hacia arriba en una casilla vacía. Una ficha puesta ya no se mueve, pero puede voltearse y entonces muestra el otro color.

Una jugada solo vale si captura al menos una ficha del rival. Para jugar, haz clic en la casilla o escribe su nombre: la columna de la a a la h y luego la fila del 1 al 8 desde arriba (d6); con un lector de pantalla, escribe ? para oír toda la posición. Pista marca cada casilla donde se puede jugar. Una ficha, o una línea continua de fichas de un color, queda capturada cuando la encierran por ambos extremos fichas del rival, una de ellas la recién puesta. Se captura a lo largo de filas, columnas y diagonales, en las ocho direcciones desde la ficha nueva, y una jugada puede capturar en varias direcciones a la vez. Cada ficha capturada se voltea al color de quien la capturó.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Zellan</source>
        <translation>Zellan</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>V.S</source>
        <translation>vs.</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Pasar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Repetición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>P&amp;ista</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Pasar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;How To Play</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>About Zellan</source>
        <translation>Acerca de Zellan</translation>
    </message>
    <message>
        <source>Turn: White</source>
        <translation>Turno: Blanco</translation>
    </message>
    <message>
        <source>Turn: Black</source>
        <translation>Turno: Negro</translation>
    </message>
    <message>
        <source>Black: %1</source>
        <extracomment>A count as a screen reader names it; %1 is the number of Black&apos;s discs.</extracomment>
        <translation>Negro: %1</translation>
    </message>
    <message>
        <source>White: %1</source>
        <extracomment>A count as a screen reader names it; %1 is the number of White&apos;s discs.</extracomment>
        <translation>Blanco: %1</translation>
    </message>
</context>
</TS>
