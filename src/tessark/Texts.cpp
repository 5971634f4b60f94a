#include "tessark/Texts.h"

namespace tessark {

// "&#160;" is a space at which no line breaks, as French wants before some punctuation.
const std::string_view Texts::texts = R"(<language current="EN">
  <lang id="PlayButton">
    <EN>Play</EN>
    <FR>Jouer</FR>
    <IT>Gioca</IT>
    <ES>Jugar</ES>
    <BRPT>Jogar</BRPT>
    <DE>Spielen</DE>
  </lang>
  <lang id="SettingsButton">
    <EN>Settings</EN>
    <FR>Options</FR>
    <IT>Opzioni</IT>
    <ES>Ajustes</ES>
    <BRPT>Opções</BRPT>
    <DE>Optionen</DE>
  </lang>
  <lang id="PlayButtonLevelSelect">
    <EN>Play</EN>
    <FR>Jouer</FR>
    <IT>Gioca</IT>
    <ES>Jugar</ES>
    <BRPT>Jogar</BRPT>
    <DE>Spielen</DE>
  </lang>
  <lang id="WatchButtonLevelSelect">
    <EN>Watch</EN>
    <FR>Regarder</FR>
    <IT>Guarda</IT>
    <ES>Ver</ES>
    <BRPT>Assistir</BRPT>
    <DE>Ansehen</DE>
  </lang>
  <lang id="Level1">
    <EN>The Yard</EN>
    <FR>La cour</FR>
    <IT>Il cortile</IT>
    <ES>El patio</ES>
    <BRPT>O pátio</BRPT>
    <DE>Der Hof</DE>
  </lang>
  <lang id="Level2">
    <EN>Front Door</EN>
    <FR>Porte d’entrée</FR>
    <IT>Il portone</IT>
    <ES>Puerta principal</ES>
    <BRPT>Porta da frente</BRPT>
    <DE>Die Haustür</DE>
  </lang>
  <lang id="Level3">
    <EN>Porter Room</EN>
    <FR>Loge du portier</FR>
    <IT>La portineria</IT>
    <ES>La portería</ES>
    <BRPT>A portaria</BRPT>
    <DE>Pförtnerloge</DE>
  </lang>
  <lang id="Level4">
    <EN>The Lobby</EN>
    <FR>Le hall</FR>
    <IT>L’atrio</IT>
    <ES>El vestíbulo</ES>
    <BRPT>O saguão</BRPT>
    <DE>Das Foyer</DE>
  </lang>
  <lang id="Level5">
    <EN>Control Room</EN>
    <FR>Salle de contrôle</FR>
    <IT>Sala di controllo</IT>
    <ES>Sala de control</ES>
    <BRPT>Sala de controle</BRPT>
    <DE>Kontrollraum</DE>
  </lang>
  <lang id="Level6">
    <EN>Botanic Garden</EN>
    <FR>Jardin botanique</FR>
    <IT>Orto botanico</IT>
    <ES>Jardín botánico</ES>
    <BRPT>Jardim botânico</BRPT>
    <DE>Botanischer Garten</DE>
  </lang>
  <lang id="Level7">
    <EN>Living Quarters</EN>
    <FR>Les appartements</FR>
    <IT>Gli alloggi</IT>
    <ES>Los aposentos</ES>
    <BRPT>Os aposentos</BRPT>
    <DE>Wohnräume</DE>
  </lang>
  <lang id="Level8">
    <EN>Rooftop</EN>
    <FR>Le toit</FR>
    <IT>Il tetto</IT>
    <ES>La azotea</ES>
    <BRPT>O terraço</BRPT>
    <DE>Auf dem Dach</DE>
  </lang>
  <lang id="Level9">
    <EN>The Beach</EN>
    <FR>La plage</FR>
    <IT>La spiaggia</IT>
    <ES>La playa</ES>
    <BRPT>A praia</BRPT>
    <DE>Der Strand</DE>
  </lang>
  <lang id="Level10">
    <EN>The Saloon</EN>
    <FR>Le saloon</FR>
    <IT>Il saloon</IT>
    <ES>La cantina</ES>
    <BRPT>A taverna</BRPT>
    <DE>Der Saloon</DE>
  </lang>
  <lang id="Level11">
    <EN>The Docks</EN>
    <FR>Les quais</FR>
    <IT>Il molo</IT>
    <ES>Los muelles</ES>
    <BRPT>As docas</BRPT>
    <DE>Die Docks</DE>
  </lang>
  <lang id="Level12">
    <EN>Machine Room</EN>
    <FR>Salle des machines</FR>
    <IT>Sala macchine</IT>
    <ES>Sala de máquinas</ES>
    <BRPT>Casa de máquinas</BRPT>
    <DE>Maschinenraum</DE>
  </lang>
  <lang id="Level13">
    <EN>The Lounge</EN>
    <FR>Le salon</FR>
    <IT>Il salotto</IT>
    <ES>El salón</ES>
    <BRPT>A sala de estar</BRPT>
    <DE>Der Salon</DE>
  </lang>
  <lang id="Level14">
    <EN>The Laboratory</EN>
    <FR>Le laboratoire</FR>
    <IT>Il laboratorio</IT>
    <ES>El laboratorio</ES>
    <BRPT>O laboratório</BRPT>
    <DE>Das Labor</DE>
  </lang>
  <lang id="Level15">
    <EN>The Watchtower</EN>
    <FR>La tour de guet</FR>
    <IT>Torre di guardia</IT>
    <ES>La atalaya</ES>
    <BRPT>A torre de vigia</BRPT>
    <DE>Der Wachturm</DE>
  </lang>
  <lang id="Locked">
    <EN>Locked</EN>
    <FR>Verrouillé</FR>
    <IT>Bloccato</IT>
    <ES>Bloqueado</ES>
    <BRPT>Bloqueado</BRPT>
    <DE>Gesperrt</DE>
  </lang>
  <lang id="SettingsBackButton">
    <EN>Back</EN>
    <FR>Retour</FR>
    <IT>Indietro</IT>
    <ES>Volver</ES>
    <BRPT>Voltar</BRPT>
    <DE>Zurück</DE>
  </lang>
  <lang id="SettingsMainMenuButton">
    <EN>Main Menu</EN>
    <FR>Menu principal</FR>
    <IT>Menu principale</IT>
    <ES>Menú principal</ES>
    <BRPT>Menu principal</BRPT>
    <DE>Hauptmenü</DE>
  </lang>
  <lang id="HowToPlayButton">
    <EN>How To Play</EN>
    <FR>Comment jouer</FR>
    <IT>Come si gioca</IT>
    <ES>Cómo jugar</ES>
    <BRPT>Como jogar</BRPT>
    <DE>Anleitung</DE>
  </lang>
  <lang id="SoundOnButton">
    <EN>Sound On</EN>
    <FR>Son&#160;: oui</FR>
    <IT>Suoni: sì</IT>
    <ES>Sonido: sí</ES>
    <BRPT>Som: sim</BRPT>
    <DE>Ton an</DE>
  </lang>
  <lang id="SoundOffButton">
    <EN>Sound Off</EN>
    <FR>Son&#160;: non</FR>
    <IT>Suoni: no</IT>
    <ES>Sonido: no</ES>
    <BRPT>Som: não</BRPT>
    <DE>Ton aus</DE>
  </lang>
  <lang id="LevelSelectBtn">
    <EN>Level Select</EN>
    <FR>Niveaux</FR>
    <IT>Scegli livello</IT>
    <ES>Elegir nivel</ES>
    <BRPT>Escolher fase</BRPT>
    <DE>Levelauswahl</DE>
  </lang>
  <lang id="WalkthroughButton">
    <EN>Walkthrough</EN>
    <FR>Solution</FR>
    <IT>Soluzione</IT>
    <ES>Solución</ES>
    <BRPT>Passo a passo</BRPT>
    <DE>Lösungsweg</DE>
  </lang>
  <lang id="MusicOnButton">
    <EN>Music On</EN>
    <FR>Musique&#160;: oui</FR>
    <IT>Musica: sì</IT>
    <ES>Música: sí</ES>
    <BRPT>Música: sim</BRPT>
    <DE>Musik an</DE>
  </lang>
  <lang id="MusicOffButton">
    <EN>Music Off</EN>
    <FR>Musique&#160;: non</FR>
    <IT>Musica: no</IT>
    <ES>Música: no</ES>
    <BRPT>Música: não</BRPT>
    <DE>Musik aus</DE>
  </lang>
  <lang id="RateButton">
    <EN>Rate Now</EN>
    <FR>Noter le jeu</FR>
    <IT>Valuta ora</IT>
    <ES>Valorar ahora</ES>
    <BRPT>Avaliar agora</BRPT>
    <DE>Jetzt bewerten</DE>
  </lang>
  <lang id="HowToPlayHeader">
    <EN>How to play</EN>
    <FR>Comment jouer</FR>
    <IT>Come si gioca</IT>
    <ES>Cómo jugar</ES>
    <BRPT>Como jogar</BRPT>
    <DE>So wird gespielt</DE>
  </lang>
  <lang id="HowToPlayText1">
    <EN>Collect and combine items, solve puzzles and crack codes to escape each room and reach the next level.</EN>
    <FR>Ramassez et combinez des objets, résolvez des énigmes et percez des codes pour sortir de chaque pièce et atteindre le niveau suivant.</FR>
    <IT>Raccogli e combina oggetti, risolvi enigmi e decifra codici per fuggire da ogni stanza e raggiungere il livello successivo.</IT>
    <ES>Recoge y combina objetos, resuelve acertijos y descifra códigos para escapar de cada sala y llegar al siguiente nivel.</ES>
    <BRPT>Colete e combine itens, resolva enigmas e decifre códigos para escapar de cada sala e chegar à próxima fase.</BRPT>
    <DE>Sammle und kombiniere Gegenstände, löse Rätsel und knacke Codes, um aus jedem Raum zu entkommen und das nächste Level zu erreichen.</DE>
  </lang>
  <lang id="HowToPlayText2">
    <EN>There are 42 coins hidden in the levels. Can you find them all?</EN>
    <FR>42 pièces d’or sont cachées dans les niveaux. Saurez-vous toutes les trouver&#160;?</FR>
    <IT>Nei livelli sono nascoste 42 monete. Riuscirai a trovarle tutte?</IT>
    <ES>Hay 42 monedas escondidas en los niveles. ¿Podrás encontrarlas todas?</ES>
    <BRPT>Há 42 moedas escondidas nas fases. Você consegue achar todas?</BRPT>
    <DE>In den Leveln sind 42 Münzen versteckt. Findest du sie alle?</DE>
  </lang>
  <lang id="BackButton">
    <EN>Back</EN>
    <FR>Retour</FR>
    <IT>Indietro</IT>
    <ES>Volver</ES>
    <BRPT>Voltar</BRPT>
    <DE>Zurück</DE>
  </lang>
  <lang id="Tutorial0">
    <EN>What is this place? It all seems so familiar…</EN>
    <FR>Quel est cet endroit&#160;? Tout me semble si familier…</FR>
    <IT>Che posto è questo? Mi sembra così familiare…</IT>
    <ES>¿Qué lugar es este? Me resulta tan familiar…</ES>
    <BRPT>Que lugar é este? Parece tão familiar…</BRPT>
    <DE>Was ist das für ein Ort? Alles wirkt so vertraut&#160;…</DE>
  </lang>
  <lang id="Tutorial1">
    <EN>Not a soul to be seen, and something grim hangs in the air.</EN>
    <FR>Pas âme qui vive, et quelque chose de sinistre flotte dans l’air.</FR>
    <IT>Non c’è anima viva, e nell’aria aleggia qualcosa di sinistro.</IT>
    <ES>No se ve ni un alma, y algo siniestro flota en el aire.</ES>
    <BRPT>Não se vê viva alma, e há algo sombrio no ar.</BRPT>
    <DE>Keine Menschenseele weit und breit, und etwas Düsteres liegt in der Luft.</DE>
  </lang>
  <lang id="Tutorial2">
    <EN>I had better find a way out. But wait, what is this?</EN>
    <FR>Mieux vaut trouver une sortie. Tiens, qu’est-ce que c’est&#160;?</FR>
    <IT>Meglio cercare una via d’uscita. Un momento, e questo cos’è?</IT>
    <ES>Más vale que busque una salida. Un momento, ¿qué es esto?</ES>
    <BRPT>É melhor eu achar uma saída. Espere, o que é isto?</BRPT>
    <DE>Ich sollte einen Ausweg suchen. Moment, was ist denn das?</DE>
  </lang>
  <lang id="Tutorial3">
    <EN>Some kind of pipe. That might be worth taking.</EN>
    <FR>Une sorte de tuyau. Autant le ramasser, il pourrait servir.</FR>
    <IT>Una specie di tubo. Vale la pena di raccoglierlo.</IT>
    <ES>Una especie de tubo. Vale la pena recogerlo.</ES>
    <BRPT>Uma espécie de cano. Vale a pena pegar.</BRPT>
    <DE>Eine Art Rohr. Das nehme ich besser mit.</DE>
  </lang>
  <lang id="Tutorial4">
    <EN>Got it! Tap this button to go back, and let’s see where the pipe fits.</EN>
    <FR>Je l’ai&#160;! Appuyez sur ce bouton pour revenir, et cherchons où utiliser ce tuyau.</FR>
    <IT>Preso! Tocca questo pulsante per tornare indietro e vediamo dove usare il tubo.</IT>
    <ES>¡Lo tengo! Toca este botón para volver y veamos dónde usar el tubo.</ES>
    <BRPT>Peguei! Toque neste botão para voltar e vamos ver onde usar o cano.</BRPT>
    <DE>Hab’s! Mit diesem Knopf geht es zurück. Mal sehen, wo das Rohr hinpasst.</DE>
  </lang>
  <lang id="Tutorial5">
    <EN>Now, let’s see what else I can do to get out of here.</EN>
    <FR>Voyons ce que je peux faire d’autre pour sortir d’ici.</FR>
    <IT>Vediamo cos’altro posso fare per uscire di qui.</IT>
    <ES>A ver qué más puedo hacer para salir de aquí.</ES>
    <BRPT>Vamos ver o que mais posso fazer para sair daqui.</BRPT>
    <DE>Mal sehen, was ich noch tun kann, um hier herauszukommen.</DE>
  </lang>
  <lang id="Tutorial6">
    <EN>Tricky. If I slide these to the right, the window might open and free the key.</EN>
    <FR>Pas simple. Si je fais glisser ces loquets à droite, la fenêtre libérera peut-être la clé.</FR>
    <IT>Mmm. Se faccio scorrere i fermi a destra, forse la finestra si apre e libera la chiave.</IT>
    <ES>Tiene truco. Si deslizo los pestillos a la derecha, quizá la ventana se abra y libere la llave.</ES>
    <BRPT>Complicado. Se eu deslizar as travas para a direita, talvez a janela abra e solte a chave.</BRPT>
    <DE>Knifflig. Wenn ich die Riegel nach rechts schiebe, gibt das Fenster vielleicht den Schlüssel frei.</DE>
  </lang>
  <lang id="Tutorial7">
    <EN>Good. Now the other one.</EN>
    <FR>Bien. À l’autre, maintenant.</FR>
    <IT>Bene. Adesso l’altro.</IT>
    <ES>Bien. Ahora el otro.</ES>
    <BRPT>Ótimo. Agora a outra.</BRPT>
    <DE>Gut. Jetzt der andere.</DE>
  </lang>
  <lang id="Tutorial8">
    <EN>The left door should open easily now.</EN>
    <FR>La porte de gauche devrait maintenant s’ouvrir sans peine.</FR>
    <IT>Ora lo sportello di sinistra dovrebbe aprirsi facilmente.</IT>
    <ES>Ahora la puerta izquierda debería abrirse sin problema.</ES>
    <BRPT>Agora a porta da esquerda deve abrir fácil.</BRPT>
    <DE>Die linke Tür müsste jetzt leicht aufgehen.</DE>
  </lang>
  <lang id="Tutorial9">
    <EN>Just as I thought. Now I know how to finish this puzzle.</EN>
    <FR>C’est bien ce que je pensais. Je sais comment finir ce casse-tête.</FR>
    <IT>Proprio come pensavo. Ora so come finire questo rompicapo.</IT>
    <ES>Tal como pensaba. Ya sé cómo terminar este acertijo.</ES>
    <BRPT>Como eu imaginava. Agora sei como terminar este enigma.</BRPT>
    <DE>Dachte ich’s mir. Jetzt weiß ich, wie ich dieses Rätsel löse.</DE>
  </lang>
  <lang id="Tutorial10">
    <EN>This lock needs a key. Good thing I found one.</EN>
    <FR>Il faut une clé pour cette serrure. Ça tombe bien, j’en ai une.</FR>
    <IT>Per questa serratura serve una chiave. Per fortuna ne ho una.</IT>
    <ES>Esta cerradura necesita una llave. Por suerte, tengo una.</ES>
    <BRPT>Esta fechadura precisa de uma chave. Ainda bem que tenho uma.</BRPT>
    <DE>Für dieses Schloss brauche ich einen Schlüssel. Gut, dass ich einen habe.</DE>
  </lang>
  <lang id="Tutorial11">
    <EN>Now just tap the lock.</EN>
    <FR>Il ne reste qu’à appuyer sur la serrure.</FR>
    <IT>Ora basta toccare la serratura.</IT>
    <ES>Ahora solo toca la cerradura.</ES>
    <BRPT>Agora é só tocar na fechadura.</BRPT>
    <DE>Jetzt einfach auf das Schloss tippen.</DE>
  </lang>
  <lang id="Tutorial12">
    <EN>These two pipe parts look as if they could be combined.</EN>
    <FR>On dirait que ces deux pièces de tuyau peuvent s’assembler.</FR>
    <IT>Sembra che questi due pezzi di tubo si possano combinare.</IT>
    <ES>Parece que estas dos piezas de tubo se pueden combinar.</ES>
    <BRPT>Parece que dá para combinar estas duas partes do cano.</BRPT>
    <DE>Diese beiden Rohrteile lassen sich bestimmt kombinieren.</DE>
  </lang>
  <lang id="Tutorial13">
    <EN>Tap the other piece, and it should be complete.</EN>
    <FR>Appuyez sur l’autre pièce, et le tuyau devrait être complet.</FR>
    <IT>Tocca l’altro pezzo e dovrebbe essere completo.</IT>
    <ES>Toca la otra pieza y debería quedar completo.</ES>
    <BRPT>Toque na outra peça e ele deve ficar completo.</BRPT>
    <DE>Tippe auf das andere Teil, dann müsste es komplett sein.</DE>
  </lang>
  <lang id="Tutorial14">
    <EN>Nice! Now to find out how to escape from here.</EN>
    <FR>Parfait&#160;! Reste à trouver comment m’échapper d’ici.</FR>
    <IT>Ottimo! Ora resta da capire come fuggire da qui.</IT>
    <ES>¡Genial! Ahora, a descubrir cómo escapar de aquí.</ES>
    <BRPT>Boa! Agora é descobrir como escapar daqui.</BRPT>
    <DE>Prima! Jetzt muss ich nur noch herausfinden, wie ich entkomme.</DE>
  </lang>
  <lang id="WalkthroughText">
    <EN>Need some help?</EN>
    <FR>Besoin d’aide&#160;?</FR>
    <IT>Serve aiuto?</IT>
    <ES>¿Necesitas ayuda?</ES>
    <BRPT>Precisa de ajuda?</BRPT>
    <DE>Brauchst du Hilfe?</DE>
  </lang>
  <lang id="WalkthroughText2">
    <EN>Watch the walkthrough video now!</EN>
    <FR>Regardez la solution en vidéo&#160;!</FR>
    <IT>Guarda subito il video con la soluzione!</IT>
    <ES>¡Mira ahora el vídeo con la solución!</ES>
    <BRPT>Assista agora ao vídeo com o passo a passo!</BRPT>
    <DE>Sieh dir jetzt das Lösungsvideo an!</DE>
  </lang>
  <lang id="Level3RateButton">
    <EN>Rate now</EN>
    <FR>Noter le jeu</FR>
    <IT>Valuta ora</IT>
    <ES>Valorar ahora</ES>
    <BRPT>Avaliar agora</BRPT>
    <DE>Jetzt bewerten</DE>
  </lang>
  <lang id="Level3CloseButton">
    <EN>Close</EN>
    <FR>Fermer</FR>
    <IT>Chiudi</IT>
    <ES>Cerrar</ES>
    <BRPT>Fechar</BRPT>
    <DE>Schließen</DE>
  </lang>
  <lang id="Level3RateText">
    <EN>Enjoying the adventure so far? Then please rate the game!</EN>
    <FR>L’aventure vous plaît&#160;? Alors notez le jeu&#160;!</FR>
    <IT>L’avventura ti sta piacendo? Allora valuta il gioco!</IT>
    <ES>¿Te está gustando la aventura? ¡Valora el juego!</ES>
    <BRPT>Está gostando da aventura? Então avalie o jogo!</BRPT>
    <DE>Gefällt dir das Abenteuer bisher? Dann bewerte das Spiel!</DE>
  </lang>
  <lang id="SystemsPuzzleLights">
    <EN>Lights</EN>
    <FR>Éclairage</FR>
    <IT>Luci</IT>
    <ES>Luces</ES>
    <BRPT>Luzes</BRPT>
    <DE>Licht</DE>
  </lang>
  <lang id="SystemsPuzzleRadar">
    <EN>Radar</EN>
    <FR>Radar</FR>
    <IT>Radar</IT>
    <ES>Radar</ES>
    <BRPT>Radar</BRPT>
    <DE>Radar</DE>
  </lang>
  <lang id="SystemsPuzzleOxygen">
    <EN>Oxygen</EN>
    <FR>Oxygène</FR>
    <IT>Ossigeno</IT>
    <ES>Oxígeno</ES>
    <BRPT>Oxigênio</BRPT>
    <DE>Sauerstoff</DE>
  </lang>
  <lang id="SystemsPuzzleGenerators">
    <EN>Generators</EN>
    <FR>Générateurs</FR>
    <IT>Generatori</IT>
    <ES>Generadores</ES>
    <BRPT>Geradores</BRPT>
    <DE>Generatoren</DE>
  </lang>
  <lang id="SystemsPuzzleNavigation">
    <EN>Navigation</EN>
    <FR>Navigation</FR>
    <IT>Navigazione</IT>
    <ES>Navegación</ES>
    <BRPT>Navegação</BRPT>
    <DE>Navigation</DE>
  </lang>
  <lang id="SystemsPuzzleHydraulics">
    <EN>Hydraulics</EN>
    <FR>Hydraulique</FR>
    <IT>Idraulica</IT>
    <ES>Hidráulica</ES>
    <BRPT>Hidráulica</BRPT>
    <DE>Hydraulik</DE>
  </lang>
  <lang id="DrivePuzzleOn">
    <EN>On</EN>
    <FR>Marche</FR>
    <IT>Acceso</IT>
    <ES>Encendido</ES>
    <BRPT>Ligado</BRPT>
    <DE>Ein</DE>
  </lang>
  <lang id="DrivePuzzleOff">
    <EN>Off</EN>
    <FR>Arrêt</FR>
    <IT>Spento</IT>
    <ES>Apagado</ES>
    <BRPT>Desligado</BRPT>
    <DE>Aus</DE>
  </lang>
  <lang id="MainMenuButton">
    <EN>Main Menu</EN>
    <FR>Menu principal</FR>
    <IT>Menu principale</IT>
    <ES>Menú principal</ES>
    <BRPT>Menu principal</BRPT>
    <DE>Hauptmenü</DE>
  </lang>
  <lang id="EndText">
    <EN>You have escaped. Thank you for playing!</EN>
    <FR>Vous voilà libre. Merci d’avoir joué&#160;!</FR>
    <IT>Ce l’hai fatta. Grazie per aver giocato!</IT>
    <ES>Has escapado. ¡Gracias por jugar!</ES>
    <BRPT>Você escapou. Obrigado por jogar!</BRPT>
    <DE>Du bist entkommen. Danke fürs Spielen!</DE>
  </lang>
</language>)";

}  // namespace tessark
