<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Game</name>
    <message>
        <source>White win the game!</source>
        <translation>Weiß gewinnt!</translation>
    </message>
    <message>
        <source>Black win the game!</source>
        <translation>Schwarz gewinnt!</translation>
    </message>
    <message>
        <source>Tie</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>The Winner</source>
        <translation>Sieger</translation>
    </message>
</context>
<context>
    <name>GameFlow</name>
    <message>
        <source>It&apos;s not a empty square.</source>
        <translation>Das Feld ist nicht leer.</translation>
    </message>
    <message>
        <source>That&apos;s not a valid move.</source>
        <translation>Das ist kein gültiger Zug.</translation>
    </message>
    <message>
        <source>White can&apos;t move! Please press the pass button!</source>
        <translation>Weiß kann nicht ziehen! Bitte drücke auf Passen!</translation>
    </message>
    <message>
        <source>Black can&apos;t move! Please press the pass button!</source>
        <translation>Schwarz kann nicht ziehen! Bitte drücke auf Passen!</translation>
    </message>
    <message>
        <source>Over</source>
        <extracomment>The title of the message telling a side it cannot move.</extracomment>
        <translation>Vorbei</translation>
    </message>
    <message>
        <source>Move %1</source>
        <extracomment>A step of Replay: %1 is the number of the move, passes not counted.</extracomment>
        <translation>Zug %1</translation>
    </message>
    <message>
        <source>Player 1 pass!</source>
        <translation>Spieler 1 passt!</translation>
    </message>
    <message>
        <source>Player 2 pass!</source>
        <translation>Spieler 2 passt!</translation>
    </message>
    <message>
        <source>End of replay.</source>
        <translation>Ende der Wiederholung.</translation>
    </message>
    <message>
        <source>Zellan</source>
        <translation>Zellan</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>The title of Replay&apos;s messages.</extracomment>
        <translation>Zug</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>Zellan cannot use its move journal %1: %2.</source>
        <extracomment>%1 is the journal&apos;s file, %2 what is wrong with it.</extracomment>
        <translation>Zellan kann sein Zugprotokoll %1 nicht verwenden: %2.</translation>
    </message>
    <message>
        <source>It has been left as it is.</source>
        <translation>Die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (it holds a trigger)</source>
        <translation>die Datei ist kein Zellan-Zugprotokoll (sie enthält einen Trigger)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (it holds a generated column)</source>
        <translation>die Datei ist kein Zellan-Zugprotokoll (sie enthält eine berechnete Spalte)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (moves is not a table)</source>
        <translation>die Datei ist kein Zellan-Zugprotokoll (moves ist keine Tabelle)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (moves is a virtual table)</source>
        <translation>die Datei ist kein Zellan-Zugprotokoll (moves ist eine virtuelle Tabelle)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves is a WITHOUT ROWID table)</source>
        <translation>die Datei ist kein Zellan-Zugprotokoll (ihre Tabelle moves ist eine WITHOUT-ROWID-Tabelle)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has a primary key)</source>
        <translation>die Datei ist kein Zellan-Zugprotokoll (ihre Tabelle moves hat einen Primärschlüssel)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has no field moves)</source>
        <translation>die Datei ist kein Zellan-Zugprotokoll (ihre Tabelle moves hat kein Feld moves)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its field moves does not keep whole numbers)</source>
        <translation>die Datei ist kein Zellan-Zugprotokoll (ihr Feld moves speichert keine ganzen Zahlen)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has a field that must be filled in)</source>
        <translation>die Datei ist kein Zellan-Zugprotokoll (ihre Tabelle moves hat ein Pflichtfeld)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has a field with a default value)</source>
        <translation>die Datei ist kein Zellan-Zugprotokoll (ihre Tabelle moves hat ein Feld mit Vorgabewert)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has a field named rowid)</source>
        <translation>die Datei ist kein Zellan-Zugprotokoll (ihre Tabelle moves hat ein Feld namens rowid)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has a UNIQUE constraint)</source>
        <translation>die Datei ist kein Zellan-Zugprotokoll (ihre Tabelle moves hat eine UNIQUE-Bedingung)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has an index)</source>
        <translation>die Datei ist kein Zellan-Zugprotokoll (ihre Tabelle moves hat einen Index)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has a foreign key)</source>
        <translation>die Datei ist kein Zellan-Zugprotokoll (ihre Tabelle moves hat einen Fremdschlüssel)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has a CHECK constraint)</source>
        <translation>die Datei ist kein Zellan-Zugprotokoll (ihre Tabelle moves hat eine CHECK-Bedingung)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (%1)</source>
        <translation>die Datei ist kein Zellan-Zugprotokoll (%1)</translation>
    </message>
    <message>
        <source>its folder is read-only</source>
        <translation>sein Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it is in use by another Zellan window</source>
        <translation>es wird von einem anderen Zellan-Fenster benutzt</translation>
    </message>
    <message>
        <source>the file is damaged (%1)</source>
        <translation>die Datei ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file could not be opened (%1)</source>
        <translation>die Datei ließ sich nicht öffnen (%1)</translation>
    </message>
    <message>
        <source>the file could not be created (%1)</source>
        <translation>die Datei ließ sich nicht anlegen (%1)</translation>
    </message>
    <message>
        <source>the file could not be read (%1)</source>
        <translation>die Datei ließ sich nicht lesen (%1)</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>die Datei ließ sich nicht schreiben (%1)</translation>
    </message>
    <message>
        <source>it holds a record that is neither a move nor a pass (not a whole number)</source>
        <translation>es enthält einen Eintrag, der weder Zug noch Passen ist (keine ganze Zahl)</translation>
    </message>
    <message>
        <source>it holds a record that is neither a move nor a pass (%1)</source>
        <translation>es enthält einen Eintrag, der weder Zug noch Passen ist (%1)</translation>
    </message>
    <message>
        <source>%1 is neither a move nor a pass, so it was not recorded</source>
        <translation>%1 ist weder Zug noch Passen und wurde nicht eingetragen</translation>
    </message>
    <message>
        <source>it holds no record to take back</source>
        <translation>es enthält keinen Eintrag zum Zurücknehmen</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>New game.</source>
        <translation>Neues Spiel.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>Schwarz ist am Zug.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>Weiß ist am Zug.</translation>
    </message>
    <message>
        <source>Black must pass.</source>
        <translation>Schwarz muss passen.</translation>
    </message>
    <message>
        <source>White must pass.</source>
        <translation>Weiß muss passen.</translation>
    </message>
    <message>
        <source>Game over, Black wins.</source>
        <translation>Spiel vorbei, Schwarz gewinnt.</translation>
    </message>
    <message>
        <source>Game over, White wins.</source>
        <translation>Spiel vorbei, Weiß gewinnt.</translation>
    </message>
    <message>
        <source>Game over, a tie.</source>
        <translation>Spiel vorbei, unentschieden.</translation>
    </message>
    <message>
        <source>Black %1, White %2.</source>
        <extracomment>The two disc counts, %1 Black&apos;s and %2 White&apos;s.</extracomment>
        <translation>Schwarz %1, Weiß %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1, Black, turns %2.</source>
        <extracomment>%1 is the square played, %2 the list of the squares whose discs it turned.</extracomment>
        <translation>
            <numerusform>%1, Schwarz, dreht %2.</numerusform>
            <numerusform>%1, Schwarz, dreht %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, White, turns %2.</source>
        <extracomment>%1 is the square played, %2 the list of the squares whose discs it turned.</extracomment>
        <translation>
            <numerusform>%1, Weiß, dreht %2.</numerusform>
            <numerusform>%1, Weiß, dreht %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Black passes.</source>
        <translation>Schwarz passt.</translation>
    </message>
    <message>
        <source>White passes.</source>
        <translation>Weiß passt.</translation>
    </message>
    <message>
        <source>Black&apos;s pass and %1 taken back.</source>
        <extracomment>%1 is the square of the move taken back.</extracomment>
        <translation>Passen von Schwarz und %1 zurückgenommen.</translation>
    </message>
    <message>
        <source>White&apos;s pass and %1 taken back.</source>
        <extracomment>%1 is the square of the move taken back.</extracomment>
        <translation>Passen von Weiß und %1 zurückgenommen.</translation>
    </message>
    <message>
        <source>%1 taken back.</source>
        <extracomment>%1 is the square of the move taken back.</extracomment>
        <translation>%1 zurückgenommen.</translation>
    </message>
    <message>
        <source>Black has no move and must pass.</source>
        <translation>Schwarz hat keinen Zug und muss passen.</translation>
    </message>
    <message>
        <source>White has no move and must pass.</source>
        <translation>Weiß hat keinen Zug und muss passen.</translation>
    </message>
    <message numerus="yes">
        <source>Black can play %1.</source>
        <extracomment>%1 is the list of the squares where the side to move can play.</extracomment>
        <translation>
            <numerusform>Schwarz kann nur %1 spielen.</numerusform>
            <numerusform>Schwarz kann %1 spielen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>White can play %1.</source>
        <extracomment>%1 is the list of the squares where the side to move can play.</extracomment>
        <translation>
            <numerusform>Weiß kann nur %1 spielen.</numerusform>
            <numerusform>Weiß kann %1 spielen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Black has none.</source>
        <translation>Schwarz hat keine Steine.</translation>
    </message>
    <message numerus="yes">
        <source>Black has %1.</source>
        <extracomment>%1 is the list of the squares holding a black disc.</extracomment>
        <translation>
            <numerusform>Schwarz hat nur %1.</numerusform>
            <numerusform>Schwarz hat %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>White has none.</source>
        <translation>Weiß hat keine Steine.</translation>
    </message>
    <message numerus="yes">
        <source>White has %1.</source>
        <extracomment>%1 is the list of the squares holding a white disc.</extracomment>
        <translation>
            <numerusform>Weiß hat nur %1.</numerusform>
            <numerusform>Weiß hat %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is no square.</source>
        <extracomment>%1 is what was typed, a letter and a digit, such as i9.</extracomment>
        <translation>%1 ist kein Feld.</translation>
    </message>
    <message>
        <source>Undo is not available now.</source>
        <translation>Rückgängig ist gerade nicht möglich.</translation>
    </message>
    <message>
        <source>Replay is not available now.</source>
        <translation>Wiederholung ist gerade nicht möglich.</translation>
    </message>
    <message>
        <source>Pass is not available now.</source>
        <translation>Passen ist gerade nicht möglich.</translation>
    </message>
    <message>
        <source>Hint is not available now.</source>
        <translation>Tipp ist gerade nicht möglich.</translation>
    </message>
    <message>
        <source>%1 does nothing. Type a square, like d6.</source>
        <extracomment>%1 is the character typed. d6 is a square&apos;s name, the same in every language.</extracomment>
        <translation>%1 bewirkt nichts. Tippe ein Feld, etwa d6.</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <extracomment>A square as a screen reader names it; %1 is its name, such as d6.</extracomment>
        <translation>%1, leer</translation>
    </message>
    <message>
        <source>%1, hint</source>
        <extracomment>A square as a screen reader names it; %1 is its name, such as d6.</extracomment>
        <translation>%1, Tipp</translation>
    </message>
    <message>
        <source>%1, black disc</source>
        <extracomment>A square as a screen reader names it; %1 is its name, such as d6.</extracomment>
        <translation>%1, schwarzer Stein</translation>
    </message>
    <message>
        <source>%1, white disc</source>
        <extracomment>A square as a screen reader names it; %1 is its name, such as d6.</extracomment>
        <translation>%1, weißer Stein</translation>
    </message>
    <message>
        <source>%1, empty.</source>
        <extracomment>The board&apos;s cursor on a square; %1 is its name, such as d6.</extracomment>
        <translation>%1, leer.</translation>
    </message>
    <message>
        <source>%1, Black.</source>
        <extracomment>The board&apos;s cursor on a square; %1 is its name, such as d6.</extracomment>
        <translation>%1, Schwarz.</translation>
    </message>
    <message>
        <source>%1, White.</source>
        <extracomment>The board&apos;s cursor on a square; %1 is its name, such as d6.</extracomment>
        <translation>%1, Weiß.</translation>
    </message>
    <message numerus="yes">
        <source>%1, hint, Black can play here, turns %2.</source>
        <extracomment>The board&apos;s cursor on a square Hint marks, where Black can play; %1 is the square, %2 the list of the squares a move there would turn.</extracomment>
        <translation>
            <numerusform>%1, Tipp, Schwarz kann hier spielen, dreht %2.</numerusform>
            <numerusform>%1, Tipp, Schwarz kann hier spielen, dreht %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, hint, White can play here, turns %2.</source>
        <extracomment>The board&apos;s cursor on a square Hint marks, where White can play; %1 is the square, %2 the list of the squares a move there would turn.</extracomment>
        <translation>
            <numerusform>%1, Tipp, Weiß kann hier spielen, dreht %2.</numerusform>
            <numerusform>%1, Tipp, Weiß kann hier spielen, dreht %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, empty, Black can play here, turns %2.</source>
        <extracomment>The board&apos;s cursor on an empty square where Black can play; %1 is the square, %2 the list of the squares a move there would turn.</extracomment>
        <translation>
            <numerusform>%1, leer, Schwarz kann hier spielen, dreht %2.</numerusform>
            <numerusform>%1, leer, Schwarz kann hier spielen, dreht %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, empty, White can play here, turns %2.</source>
        <extracomment>The board&apos;s cursor on an empty square where White can play; %1 is the square, %2 the list of the squares a move there would turn.</extracomment>
        <translation>
            <numerusform>%1, leer, Weiß kann hier spielen, dreht %2.</numerusform>
            <numerusform>%1, leer, Weiß kann hier spielen, dreht %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Zellan</source>
        <translation>Über Zellan</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Zellan</source>
        <translation>Zellan</translation>
    </message>
    <message>
        <source>Programmers: the Zellan developers</source>
        <translation>Programmierer: die Zellan-Entwickler</translation>
    </message>
    <message>
        <source>Class: Games</source>
        <translation>Klasse: Spiele</translation>
    </message>
    <message>
        <source>Date: April 24, 2006
</source>
        <translation>Datum: 24. April 2006
</translation>
    </message>
</context>
<context>
    <name>frmHTP</name>
    <message>
        <source>How to play</source>
        <comment>title</comment>
        <extracomment>The window&apos;s title.</extracomment>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>How to play</source>
        <comment>heading</comment>
        <extracomment>The heading over the rules, in a place as wide as &quot;How to play&quot; in English.</extracomment>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>Zellan is a game for two players, Black and White. Black moves first; after that the players take turns, each placing one disc of their own colour face up on an empty square. Once a disc is on the board it never moves again, but it may be turned over, and then it shows the other colour.

A move is allowed only if it captures at least one of the opponent&apos;s discs. To move, click the square you choose, or type its name: its column letter a to h, then its row 1 to 8 from the top (d6); with a screen reader, type ? to hear the whole position. If you are not sure where you can play, choose Hint and the program marks every square where a legal move can be made. A disc, or an unbroken line of discs of one colour, is captured when it becomes enclosed at both ends by discs of the opponent, one of which is the disc just placed. Captures run along rows, columns and diagonals, in any of the eight directions from the new disc, and one move may capture in several directions at once. Every captured disc is turned over to the colour of the player who captured it.</source>
        <translation>Zellan ist ein Spiel für zwei: Schwarz und Weiß. Schwarz beginnt, dann wechseln sie sich ab; jeder legt einen Stein mit seiner Farbe nach oben auf ein leeres Feld. Ein gelegter Stein bewegt sich nie mehr, kann aber umgedreht werden und zeigt dann die andere Farbe.

Ein Zug muss mindestens einen gegnerischen Stein schlagen. Zum Ziehen das Feld anklicken oder seinen Namen tippen: Spalte a bis h, dann Zeile 1 bis 8 von oben (d6); mit Bildschirmleser sagt ? die ganze Stellung. Tipp markiert alle Felder, auf denen ein Zug möglich ist. Ein Stein oder eine lückenlose Reihe von Steinen einer Farbe ist geschlagen, wenn sie an beiden Enden von gegnerischen Steinen eingeschlossen wird, deren einer gerade gelegt wurde. Geschlagen wird entlang Zeilen, Spalten und Diagonalen, in alle acht Richtungen vom neuen Stein aus, auch in mehreren zugleich. Jeder geschlagene Stein wird auf die Farbe dessen gedreht, der ihn geschlagen hat.</translation>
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
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>V.S</source>
        <translation>vs.</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Wiederholung</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Passen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How To Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>About Zellan</source>
        <translation>Über Zellan</translation>
    </message>
    <message>
        <source>Turn: White</source>
        <translation>Am Zug: Weiß</translation>
    </message>
    <message>
        <source>Turn: Black</source>
        <translation>Am Zug: Schwarz</translation>
    </message>
    <message>
        <source>Black: %1</source>
        <extracomment>A count as a screen reader names it; %1 is the number of Black&apos;s discs.</extracomment>
        <translation>Schwarz: %1</translation>
    </message>
    <message>
        <source>White: %1</source>
        <extracomment>A count as a screen reader names it; %1 is the number of White&apos;s discs.</extracomment>
        <translation>Weiß: %1</translation>
    </message>
</context>
</TS>
