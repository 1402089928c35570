/*
 * Builds the menu's words for five languages and turns a note's code into the caption a player
 * reads. Each builder fills one MenuTexts, and menuTexts() gathers them once. The menu code works
 * with one record at a time, using its suffix in symbol ids and its strings as captions.
 * noteCaption reads the same record, so note names and octave numbers follow the language.
 */
#include "shell_texts.h"

namespace clave::content {

namespace {

// Both arrays run from C upwards, in step with the letters in noteCaption, which uses a letter's
// position there as the index here; reordering one side alone would rename the notes.
const std::array<std::string, 7> kLetterNames{"C", "D", "E", "F", "G", "A", "B"};
const std::array<std::string, 7> kSolfegeNames{"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"};

MenuTexts spanish() {
    MenuTexts t;
    // Goes into symbol ids such as menu_esp_phone, so it has to differ from the other languages'
    // suffixes.
    t.suffix = "esp";
    t.languageName = "Español";
    t.title = "Clave: aprende música";
    t.tagline = "Aprende a leer y tocar música";
    // drawHome gives line i the dot colour i, in the order rock, rhythm, notes, so the lines keep
    // this order in every language.
    t.homeLines = {"Rock, blues, funk y latino: 60 lecciones", "Ritmos: 30 ejercicios de ritmo",
                   "Notas: 18 ejercicios y la tabla de notas"};
    // These short names caption the section buttons, 76 wide on the phone at text size 14; the
    // longer titles that follow have the full width of the title bar.
    t.rock = "Rock", t.blues = "Blues", t.funk = "Funk", t.latin = "Latino", t.rhythm = "Ritmos", t.notes = "Notas";
    t.rockPage = "Lecciones de rock", t.bluesPage = "Lecciones de blues", t.funkPage = "Lecciones de funk";
    t.latinPage = "Lecciones latinas", t.rhythmPage = "Ejercicios de ritmo", t.notesPage = "Lectura de notas";
    t.back = "Volver";
    // The instructions text serves twice, as the opener's caption and as the panel's heading.
    // Openers are 94 wide on the phone, and controlSymbol doesn't shrink a long caption.
    t.instructions = "Instrucciones", t.moreApps = "Más apps", t.otherApps = "Recomendadas", t.close = "Cerrar";
    // box numbers these from 1 in the order given. The last line quotes the caption of the notes
    // section's button, so it changes along with t.notes.
    t.instructionLines = {"Elige una lección y pulsa \u25B6.", "Toca cada nota justo a tiempo.",
                          "Pulsa \u25A0 para volver a empezar.", "En Notas, lee la nota y pulsa su nombre."};
    // Heads both more-apps panels, which share one box symbol.
    t.appsHeading = "Nuestras otras apps";
    t.notesTexts = {
        .chart = "Tabla de notas", .timed = "Contrarreloj", .untimed = "A tu ritmo", .level = "Nivel",
        .play = "\u25B6  Empezar", .skip = "Saltar", .finish = "\u00A1100 notas!", .score = "Aciertos",
        .readNote = "Lee la nota y pulsa su nombre.", .timedHint = "Si tardas, la nota cambia.",
        .chartHint = "Toca una nota para verla y oírla.",
        .pagerClose = "\u2190 Cerrar", .pagerNext = "Siguiente \u2192", .pagerPrevious = "\u2190 Anterior",
        .pages = {"Siete notas: Do Re Mi Fa Sol La Si, y vuelta a empezar.",
                  "\u266F sostenido sube medio tono; \u266D bemol lo baja.",
                  "La cifra es la octava: Do4 es el Do central."},
    };
    t.noteNames = kSolfegeNames;
    return t;
}

MenuTexts english() {
    MenuTexts t;
    t.suffix = "ing";
    t.languageName = "English";
    t.title = "Clave: learn music";
    t.tagline = "Learn to read and play music";
    // The counts are plain text, repeated in all five builders: 60 is four styles of fifteen
    // lessons. Adding a lesson or an exercise means editing each language.
    t.homeLines = {"Rock, blues, funk and latin: 60 lessons", "Rhythms: 30 rhythm drills",
                   "Notes: 18 exercises and the notes chart"};
    t.rock = "Rock", t.blues = "Blues", t.funk = "Funk", t.latin = "Latin", t.rhythm = "Rhythms", t.notes = "Notes";
    t.rockPage = "Rock lessons", t.bluesPage = "Blues lessons", t.funkPage = "Funk lessons";
    t.latinPage = "Latin lessons", t.rhythmPage = "Rhythm drills", t.notesPage = "Note reading";
    t.back = "Back";
    t.instructions = "Instructions", t.moreApps = "More apps", t.otherApps = "Recommended", t.close = "Close";
    t.instructionLines = {"Choose a lesson and press \u25B6.", "Tap each note right on time.",
                          "Press \u25A0 to start again.", "In Notes, read the note and press its name."};
    t.appsHeading = "Our other apps";
    t.notesTexts = {
        .chart = "Notes chart", .timed = "Against the clock", .untimed = "At your pace", .level = "Level",
        .play = "\u25B6  Start", .skip = "Skip", .finish = "100 notes!", .score = "Score",
        .readNote = "Read the note and press its name.", .timedHint = "Too slow, and the note moves on.",
        .chartHint = "Tap a note to see and hear it.",
        .pagerClose = "\u2190 Close", .pagerNext = "Next \u2192", .pagerPrevious = "\u2190 Previous",
        .pages = {"Seven notes: C D E F G A B, then round again.",
                  "\u266F sharp raises a note a semitone; \u266D flat lowers it.",
                  "The digit is the octave: C4 is middle C."},
    };
    // The first and third pages above spell out letter names, so they and this choice change
    // together.
    t.noteNames = kLetterNames;
    return t;
}

MenuTexts italian() {
    MenuTexts t;
    t.suffix = "ital";
    t.languageName = "Italiano";
    t.title = "Clave: impara la musica";
    // drawHome draws this as one centred label of size 21 on a card 464 wide and passes no width
    // to wrap at, so longer wording still has to fit on that line.
    t.tagline = "Impara a leggere e suonare la musica";
    t.homeLines = {"Rock, blues, funk e latino: 60 lezioni", "Ritmi: 30 esercizi di ritmo",
                   "Note: 18 esercizi e la tabella delle note"};
    t.rock = "Rock", t.blues = "Blues", t.funk = "Funk", t.latin = "Latino", t.rhythm = "Ritmi", t.notes = "Note";
    t.rockPage = "Lezioni di rock", t.bluesPage = "Lezioni di blues", t.funkPage = "Lezioni di funk";
    t.latinPage = "Lezioni latine", t.rhythmPage = "Esercizi di ritmo", t.notesPage = "Lettura delle note";
    t.back = "Indietro";
    t.instructions = "Istruzioni", t.moreApps = "Altre app", t.otherApps = "Consigliate", t.close = "Chiudi";
    t.instructionLines = {"Scegli una lezione e premi \u25B6.", "Tocca ogni nota al momento giusto.",
                          "Premi \u25A0 per ricominciare.", "In Note, leggi la nota e premi il suo nome."};
    t.appsHeading = "Le nostre altre app";
    t.notesTexts = {
        .chart = "Tabella delle note", .timed = "A tempo", .untimed = "Con calma", .level = "Livello",
        .play = "\u25B6  Inizia", .skip = "Salta", .finish = "100 note!", .score = "Punti",
        .readNote = "Leggi la nota e premi il suo nome.", .timedHint = "Se tardi, la nota cambia.",
        .chartHint = "Tocca una nota per vederla e ascoltarla.",
        .pagerClose = "\u2190 Chiudi", .pagerNext = "Avanti \u2192", .pagerPrevious = "\u2190 Indietro",
        .pages = {"Sette note: Do Re Mi Fa Sol La Si, poi si ricomincia.",
                  "Il \u266F diesis alza la nota di un semitono; il \u266D bemolle la abbassa.",
                  "La cifra è l'ottava: Do4 è il Do centrale."},
    };
    t.noteNames = kSolfegeNames;
    return t;
}

MenuTexts french() {
    MenuTexts t;
    t.suffix = "fran";
    t.languageName = "Français";
    t.title = "Clave : apprends la musique";
    t.tagline = "Apprends à lire et à jouer la musique";
    // French sets a space before a colon or an exclamation mark, so the blanks here and in the
    // strings below belong to the text.
    t.homeLines = {"Rock, blues, funk et latino : 60 leçons", "Rythmes : 30 exercices de rythme",
                   "Notes : 18 exercices et le tableau des notes"};
    t.rock = "Rock", t.blues = "Blues", t.funk = "Funk", t.latin = "Latino", t.rhythm = "Rythmes", t.notes = "Notes";
    t.rockPage = "Leçons de rock", t.bluesPage = "Leçons de blues", t.funkPage = "Leçons de funk";
    t.latinPage = "Leçons latines", t.rhythmPage = "Exercices de rythme", t.notesPage = "Lecture de notes";
    t.back = "Retour";
    t.instructions = "Mode d'emploi", t.moreApps = "Plus d'applis", t.otherApps = "À découvrir", t.close = "Fermer";
    t.instructionLines = {"Choisis une leçon et appuie sur \u25B6.", "Touche chaque note pile à temps.",
                          "Appuie sur \u25A0 pour recommencer.", "Dans Notes, lis la note et touche son nom."};
    t.appsHeading = "Nos autres applis";
    t.notesTexts = {
        .chart = "Tableau des notes", .timed = "Chronométré", .untimed = "À ton rythme", .level = "Niveau",
        .play = "\u25B6  Commencer", .skip = "Passer", .finish = "100 notes !", .score = "Points",
        .readNote = "Lis la note et touche son nom.", .timedHint = "Si tu tardes, la note change.",
        .chartHint = "Touche une note pour la voir et l'entendre.",
        .pagerClose = "\u2190 Fermer", .pagerNext = "Suivant \u2192", .pagerPrevious = "\u2190 Précédent",
        .pages = {"Sept notes : Do Re Mi Fa Sol La Si, puis on recommence.",
                  "Le \u266F dièse monte la note d'un demi-ton ; le \u266D bémol la baisse.",
                  "Le chiffre est l'octave : Do3 est le do du milieu du piano."},
    };
    t.noteNames = kSolfegeNames;
    // French numbering puts middle C in octave 3: C4 with -1 added reads Do3, as the third page
    // says. The other builders leave this field at its default.
    t.octaveOffset = -1;
    return t;
}

MenuTexts portuguese() {
    MenuTexts t;
    t.suffix = "port";
    t.languageName = "Português";
    t.title = "Clave: aprenda música";
    t.tagline = "Aprenda a ler e tocar música";
    t.homeLines = {"Rock, blues, funk e latino: 60 lições", "Ritmos: 30 exercícios de ritmo",
                   "Notas: 18 exercícios e a tabela de notas"};
    t.rock = "Rock", t.blues = "Blues", t.funk = "Funk", t.latin = "Latino", t.rhythm = "Ritmos", t.notes = "Notas";
    t.rockPage = "Lições de rock", t.bluesPage = "Lições de blues", t.funkPage = "Lições de funk";
    t.latinPage = "Lições latinas", t.rhythmPage = "Exercícios de ritmo", t.notesPage = "Leitura de notas";
    t.back = "Voltar";
    t.instructions = "Instruções", t.moreApps = "Mais apps", t.otherApps = "Recomendados", t.close = "Fechar";
    t.instructionLines = {"Escolha uma lição e toque em \u25B6.", "Toque cada nota na hora certa.",
                          "Toque em \u25A0 para recomeçar.", "Em Notas, leia a nota e toque no nome dela."};
    t.appsHeading = "Nossos outros apps";
    t.notesTexts = {
        .chart = "Tabela de notas", .timed = "Contra o relógio", .untimed = "No seu ritmo", .level = "Nível",
        .play = "\u25B6  Começar", .skip = "Pular", .finish = "100 notas!", .score = "Acertos",
        .readNote = "Leia a nota e toque no nome dela.", .timedHint = "Se demorar, a nota muda.",
        .chartHint = "Toque numa nota para vê-la e ouvi-la.",
        .pagerClose = "\u2190 Fechar", .pagerNext = "Próxima \u2192", .pagerPrevious = "\u2190 Anterior",
        .pages = {"Sete notas: Do Re Mi Fa Sol La Si, e tudo de novo.",
                  "O \u266F sustenido sobe a nota meio tom; o \u266D bemol a abaixa.",
                  "O número é a oitava: Do4 é o Do central."},
    };
    // Four languages share this array, so a spelling changed for one of them changes for all four.
    t.noteNames = kSolfegeNames;
    return t;
}

}  // namespace

const std::array<MenuTexts, 5>& menuTexts() {
    // Built on the first call and kept until the program ends, so references to its records stay
    // valid. A sixth builder won't compile until both array sizes are raised, and raising them
    // alone would add a record that no builder has filled.
    static const std::array<MenuTexts, 5> texts{spanish(), english(), italian(), french(), portuguese()};
    return texts;
}

// A note is a letter, an optional accidental and one octave digit. In French, Fs4 takes Fa from
// index 3, adds the sharp sign, then 4 - 1 = 3.
std::string noteCaption(std::string_view note, const MenuTexts& texts) {
    static constexpr std::string_view kLetters = "CDEFGAB";
    // front() needs a note that isn't empty. For a letter outside CDEFGAB, lower case included,
    // find returns npos and at() throws std::out_of_range.
    std::string caption = texts.noteNames.at(kLetters.find(note.front()));
    // Three characters mean an accidental is present: s is a sharp, and any other middle character
    // counts as a flat.
    if (note.size() == 3) caption += note[1] == 's' ? "\u266F" : "\u266D";
    // Only the last character is read as the octave, so it has to be a single digit; in French, C0
    // would read Do-1.
    return caption + std::to_string(note.back() - '0' + texts.octaveOffset);
}

}  // namespace clave::content
