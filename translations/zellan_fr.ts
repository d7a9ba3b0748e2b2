<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Game</name>
    <message>
        <source>White win the game!</source>
        <translation>Blanc gagne&#xa0;!</translation>
    </message>
    <message>
        <source>Black win the game!</source>
        <translation>Noir gagne&#xa0;!</translation>
    </message>
    <message>
        <source>Tie</source>
        <translation>Égalité</translation>
    </message>
    <message>
        <source>The Winner</source>
        <translation>Vainqueur</translation>
    </message>
</context>
<context>
    <name>GameFlow</name>
    <message>
        <source>It&apos;s not a empty square.</source>
        <translation>Cette case n&apos;est pas vide.</translation>
    </message>
    <message>
        <source>That&apos;s not a valid move.</source>
        <translation>Ce coup n&apos;est pas valable.</translation>
    </message>
    <message>
        <source>White can&apos;t move! Please press the pass button!</source>
        <translation>Blanc ne peut pas jouer&#xa0;! Appuyez sur Passer&#xa0;!</translation>
    </message>
    <message>
        <source>Black can&apos;t move! Please press the pass button!</source>
        <translation>Noir ne peut pas jouer&#xa0;! Appuyez sur Passer&#xa0;!</translation>
    </message>
    <message>
        <source>Over</source>
        <extracomment>The title of the message telling a side it cannot move.</extracomment>
        <translation>Fini</translation>
    </message>
    <message>
        <source>Move %1</source>
        <extracomment>A step of Replay: %1 is the number of the move, passes not counted.</extracomment>
        <translation>Coup %1</translation>
    </message>
    <message>
        <source>Player 1 pass!</source>
        <translation>Le joueur 1 passe&#xa0;!</translation>
    </message>
    <message>
        <source>Player 2 pass!</source>
        <translation>Le joueur 2 passe&#xa0;!</translation>
    </message>
    <message>
        <source>End of replay.</source>
        <translation>Fin de la revue.</translation>
    </message>
    <message>
        <source>Zellan</source>
        <translation>Zellan</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>The title of Replay&apos;s messages.</extracomment>
        <translation>Coup</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>Zellan cannot use its move journal %1: %2.</source>
        <extracomment>%1 is the journal&apos;s file, %2 what is wrong with it.</extracomment>
        <translation>Zellan ne peut pas utiliser son journal des coups %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>It has been left as it is.</source>
        <translation>Le fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (it holds a trigger)</source>
        <translation>le fichier n&apos;est pas un journal des coups de Zellan (il contient un déclencheur)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (it holds a generated column)</source>
        <translation>le fichier n&apos;est pas un journal des coups de Zellan (il contient une colonne générée)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (moves is not a table)</source>
        <translation>le fichier n&apos;est pas un journal des coups de Zellan (moves n&apos;est pas une table)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (moves is a virtual table)</source>
        <translation>le fichier n&apos;est pas un journal des coups de Zellan (moves est une table virtuelle)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves is a WITHOUT ROWID table)</source>
        <translation>le fichier n&apos;est pas un journal des coups de Zellan (sa table moves est une table WITHOUT ROWID)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has a primary key)</source>
        <translation>le fichier n&apos;est pas un journal des coups de Zellan (sa table moves a une clé primaire)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has no field moves)</source>
        <translation>le fichier n&apos;est pas un journal des coups de Zellan (sa table moves n&apos;a pas de champ moves)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its field moves does not keep whole numbers)</source>
        <translation>le fichier n&apos;est pas un journal des coups de Zellan (son champ moves ne garde pas les nombres entiers)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has a field that must be filled in)</source>
        <translation>le fichier n&apos;est pas un journal des coups de Zellan (sa table moves a un champ obligatoire)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has a field with a default value)</source>
        <translation>le fichier n&apos;est pas un journal des coups de Zellan (sa table moves a un champ avec une valeur par défaut)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has a field named rowid)</source>
        <translation>le fichier n&apos;est pas un journal des coups de Zellan (sa table moves a un champ nommé rowid)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has a UNIQUE constraint)</source>
        <translation>le fichier n&apos;est pas un journal des coups de Zellan (sa table moves a une contrainte UNIQUE)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has an index)</source>
        <translation>le fichier n&apos;est pas un journal des coups de Zellan (sa table moves a un index)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has a foreign key)</source>
        <translation>le fichier n&apos;est pas un journal des coups de Zellan (sa table moves a une clé étrangère)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (its table moves has a CHECK constraint)</source>
        <translation>le fichier n&apos;est pas un journal des coups de Zellan (sa table moves a une contrainte CHECK)</translation>
    </message>
    <message>
        <source>the file is not a Zellan move journal (%1)</source>
        <translation>le fichier n&apos;est pas un journal des coups de Zellan (%1)</translation>
    </message>
    <message>
        <source>its folder is read-only</source>
        <translation>son dossier est en lecture seule</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>it is in use by another Zellan window</source>
        <translation>il est utilisé par une autre fenêtre de Zellan</translation>
    </message>
    <message>
        <source>the file is damaged (%1)</source>
        <translation>le fichier est endommagé (%1)</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the file could not be opened (%1)</source>
        <translation>le fichier n&apos;a pas pu être ouvert (%1)</translation>
    </message>
    <message>
        <source>the file could not be created (%1)</source>
        <translation>le fichier n&apos;a pas pu être créé (%1)</translation>
    </message>
    <message>
        <source>the file could not be read (%1)</source>
        <translation>le fichier n&apos;a pas pu être lu (%1)</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>le fichier n&apos;a pas pu être écrit (%1)</translation>
    </message>
    <message>
        <source>it holds a record that is neither a move nor a pass (not a whole number)</source>
        <translation>il contient un enregistrement qui n&apos;est ni un coup ni une passe (pas un nombre entier)</translation>
    </message>
    <message>
        <source>it holds a record that is neither a move nor a pass (%1)</source>
        <translation>il contient un enregistrement qui n&apos;est ni un coup ni une passe (%1)</translation>
    </message>
    <message>
        <source>%1 is neither a move nor a pass, so it was not recorded</source>
        <translation>%1 n&apos;est ni un coup ni une passe&#xa0;; il n&apos;a pas été enregistré</translation>
    </message>
    <message>
        <source>it holds no record to take back</source>
        <translation>il ne contient aucun enregistrement à annuler</translation>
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
        <translation>Nouvelle partie.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>Au tour de Noir.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>Au tour de Blanc.</translation>
    </message>
    <message>
        <source>Black must pass.</source>
        <translation>Noir doit passer.</translation>
    </message>
    <message>
        <source>White must pass.</source>
        <translation>Blanc doit passer.</translation>
    </message>
    <message>
        <source>Game over, Black wins.</source>
        <translation>Partie finie, Noir gagne.</translation>
    </message>
    <message>
        <source>Game over, White wins.</source>
        <translation>Partie finie, Blanc gagne.</translation>
    </message>
    <message>
        <source>Game over, a tie.</source>
        <translation>Partie finie, égalité.</translation>
    </message>
    <message>
        <source>Black %1, White %2.</source>
        <extracomment>The two disc counts, %1 Black&apos;s and %2 White&apos;s.</extracomment>
        <translation>Noir %1, Blanc %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1, Black, turns %2.</source>
        <extracomment>%1 is the square played, %2 the list of the squares whose discs it turned.</extracomment>
        <translation>
            <numerusform>%1, Noir, retourne %2.</numerusform>
            <numerusform>%1, Noir, retourne %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, White, turns %2.</source>
        <extracomment>%1 is the square played, %2 the list of the squares whose discs it turned.</extracomment>
        <translation>
            <numerusform>%1, Blanc, retourne %2.</numerusform>
            <numerusform>%1, Blanc, retourne %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Black passes.</source>
        <translation>Noir passe.</translation>
    </message>
    <message>
        <source>White passes.</source>
        <translation>Blanc passe.</translation>
    </message>
    <message>
        <source>Black&apos;s pass and %1 taken back.</source>
        <extracomment>%1 is the square of the move taken back.</extracomment>
        <translation>Passe de Noir et %1 annulés.</translation>
    </message>
    <message>
        <source>White&apos;s pass and %1 taken back.</source>
        <extracomment>%1 is the square of the move taken back.</extracomment>
        <translation>Passe de Blanc et %1 annulés.</translation>
    </message>
    <message>
        <source>%1 taken back.</source>
        <extracomment>%1 is the square of the move taken back.</extracomment>
        <translation>%1 annulé.</translation>
    </message>
    <message>
        <source>Black has no move and must pass.</source>
        <translation>Noir n&apos;a aucun coup et doit passer.</translation>
    </message>
    <message>
        <source>White has no move and must pass.</source>
        <translation>Blanc n&apos;a aucun coup et doit passer.</translation>
    </message>
    <message numerus="yes">
        <source>Black can play %1.</source>
        <extracomment>%1 is the list of the squares where the side to move can play.</extracomment>
        <translation>
            <numerusform>Noir ne peut jouer que %1.</numerusform>
            <numerusform>Noir peut jouer %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>White can play %1.</source>
        <extracomment>%1 is the list of the squares where the side to move can play.</extracomment>
        <translation>
            <numerusform>Blanc ne peut jouer que %1.</numerusform>
            <numerusform>Blanc peut jouer %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Black has none.</source>
        <translation>Noir n&apos;a aucun pion.</translation>
    </message>
    <message numerus="yes">
        <source>Black has %1.</source>
        <extracomment>%1 is the list of the squares holding a black disc.</extracomment>
        <translation>
            <numerusform>Noir n&apos;a que %1.</numerusform>
            <numerusform>Noir a %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>White has none.</source>
        <translation>Blanc n&apos;a aucun pion.</translation>
    </message>
    <message numerus="yes">
        <source>White has %1.</source>
        <extracomment>%1 is the list of the squares holding a white disc.</extracomment>
        <translation>
            <numerusform>Blanc n&apos;a que %1.</numerusform>
            <numerusform>Blanc a %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is no square.</source>
        <extracomment>%1 is what was typed, a letter and a digit, such as i9.</extracomment>
        <translation>%1 n&apos;est pas une case.</translation>
    </message>
    <message>
        <source>Undo is not available now.</source>
        <translation>Annuler n&apos;est pas disponible pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Replay is not available now.</source>
        <translation>Revoir n&apos;est pas disponible pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Pass is not available now.</source>
        <translation>Passer n&apos;est pas disponible pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Hint is not available now.</source>
        <translation>Indice n&apos;est pas disponible pour l&apos;instant.</translation>
    </message>
    <message>
        <source>%1 does nothing. Type a square, like d6.</source>
        <extracomment>%1 is the character typed. d6 is a square&apos;s name, the same in every language.</extracomment>
        <translation>%1 ne fait rien. Tapez une case, comme d6.</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <extracomment>A square as a screen reader names it; %1 is its name, such as d6.</extracomment>
        <translation>%1, vide</translation>
    </message>
    <message>
        <source>%1, hint</source>
        <extracomment>A square as a screen reader names it; %1 is its name, such as d6.</extracomment>
        <translation>%1, indice</translation>
    </message>
    <message>
        <source>%1, black disc</source>
        <extracomment>A square as a screen reader names it; %1 is its name, such as d6.</extracomment>
        <translation>%1, pion noir</translation>
    </message>
    <message>
        <source>%1, white disc</source>
        <extracomment>A square as a screen reader names it; %1 is its name, such as d6.</extracomment>
        <translation>%1, pion blanc</translation>
    </message>
    <message>
        <source>%1, empty.</source>
        <extracomment>The board&apos;s cursor on a square; %1 is its name, such as d6.</extracomment>
        <translation>%1, vide.</translation>
    </message>
    <message>
        <source>%1, Black.</source>
        <extracomment>The board&apos;s cursor on a square; %1 is its name, such as d6.</extracomment>
        <translation>%1, Noir.</translation>
    </message>
    <message>
        <source>%1, White.</source>
        <extracomment>The board&apos;s cursor on a square; %1 is its name, such as d6.</extracomment>
        <translation>%1, Blanc.</translation>
    </message>
    <message numerus="yes">
        <source>%1, hint, Black can play here, turns %2.</source>
        <extracomment>The board&apos;s cursor on a square Hint marks, where Black can play; %1 is the square, %2 the list of the squares a move there would turn.</extracomment>
        <translation>
            <numerusform>%1, indice, Noir peut jouer ici, retourne %2.</numerusform>
            <numerusform>%1, indice, Noir peut jouer ici, retourne %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, hint, White can play here, turns %2.</source>
        <extracomment>The board&apos;s cursor on a square Hint marks, where White can play; %1 is the square, %2 the list of the squares a move there would turn.</extracomment>
        <translation>
            <numerusform>%1, indice, Blanc peut jouer ici, retourne %2.</numerusform>
            <numerusform>%1, indice, Blanc peut jouer ici, retourne %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, empty, Black can play here, turns %2.</source>
        <extracomment>The board&apos;s cursor on an empty square where Black can play; %1 is the square, %2 the list of the squares a move there would turn.</extracomment>
        <translation>
            <numerusform>%1, vide, Noir peut jouer ici, retourne %2.</numerusform>
            <numerusform>%1, vide, Noir peut jouer ici, retourne %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, empty, White can play here, turns %2.</source>
        <extracomment>The board&apos;s cursor on an empty square where White can play; %1 is the square, %2 the list of the squares a move there would turn.</extracomment>
        <translation>
            <numerusform>%1, vide, Blanc peut jouer ici, retourne %2.</numerusform>
            <numerusform>%1, vide, Blanc peut jouer ici, retourne %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Zellan</source>
        <translation>À propos de Zellan</translation>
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
        <translation>Programmeurs&#xa0;: les développeurs de Zellan</translation>
    </message>
    <message>
        <source>Class: Games</source>
        <translation>Classe&#xa0;: Jeux</translation>
    </message>
    <message>
        <source>Date: April 24, 2006
</source>
        <translation>Date&#xa0;: 24 avril 2006
</translation>
    </message>
</context>
<context>
    <name>frmHTP</name>
    <message>
        <source>How to play</source>
        <comment>title</comment>
        <extracomment>The window&apos;s title.</extracomment>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>How to play</source>
        <comment>heading</comment>
        <extracomment>The heading over the rules, in a place as wide as &quot;How to play&quot; in English.</extracomment>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Zellan is a game for two players, Black and White. Black moves first; after that the players take turns, each placing one disc of their own colour face up on an empty square. Once a disc is on the board it never moves again, but it may be turned over, and then it shows the other colour.

A move is allowed only if it captures at least one of the opponent&apos;s discs. To move, click the square you choose, or type its name: its column letter a to h, then its row 1 to 8 from the top (d6); with a screen reader, type ? to hear the whole position. If you are not sure where you can play, choose Hint and the program marks every square where a legal move can be made. A disc, or an unbroken line of discs of one colour, is captured when it becomes enclosed at both ends by discs of the opponent, one of which is the disc just placed. Captures run along rows, columns and diagonals, in any of the eight directions from the new disc, and one move may capture in several directions at once. Every captured disc is turned over to the colour of the player who captured it.</source>
        <translation>Zellan se joue à deux, Noir contre Blanc. Noir commence, puis chacun joue à son tour en posant un pion de sa couleur, face visible, sur une case vide. Un pion posé ne se déplace plus, mais il peut être retourné et montre alors l&apos;autre couleur.

Un coup n&apos;est permis que s&apos;il prend au moins un pion adverse. Pour jouer, cliquez sur la case ou tapez son nom : la colonne de a à h, puis la ligne de 1 à 8 depuis le haut (d6) ; avec un lecteur d&apos;écran, tapez ? pour entendre toute la position. Indice marque chaque case où un coup est possible. Un pion, ou une ligne continue de pions d&apos;une couleur, est pris quand il est encadré aux deux bouts par des pions adverses, dont celui qui vient d&apos;être posé. Les prises se font le long des lignes, des colonnes et des diagonales, dans les huit directions depuis le nouveau pion, et un coup peut prendre dans plusieurs directions à la fois. Chaque pion pris est retourné à la couleur du joueur qui l&apos;a pris.</translation>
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
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>V.S</source>
        <translation>vs</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Revoir</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Revoir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Passer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;How To Play</source>
        <translation>&amp;Règles du jeu</translation>
    </message>
    <message>
        <source>About Zellan</source>
        <translation>À propos de Zellan</translation>
    </message>
    <message>
        <source>Turn: White</source>
        <translation>Au tour de&#xa0;: Blanc</translation>
    </message>
    <message>
        <source>Turn: Black</source>
        <translation>Au tour de&#xa0;: Noir</translation>
    </message>
    <message>
        <source>Black: %1</source>
        <extracomment>A count as a screen reader names it; %1 is the number of Black&apos;s discs.</extracomment>
        <translation>Noir&#xa0;: %1</translation>
    </message>
    <message>
        <source>White: %1</source>
        <extracomment>A count as a screen reader names it; %1 is the number of White&apos;s discs.</extracomment>
        <translation>Blanc&#xa0;: %1</translation>
    </message>
</context>
</TS>
