// Every text a learner can see from a language's menu is in that language:
// the menu, each section's list, the panels, the notes chart and its pager,
// an exercise from its opening to its finish; note names by language.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "exercises/note_reading_exercise.h"
#include "runtime/button.h"
#include "runtime/text_field.h"
#include "shell_stage.h"

namespace clave::testing {
namespace {

// Opens the menu in each of five languages and both layouts, walks through its screens and gathers
// the visible texts of each screen into a set. The tests then work on these sets alone: a screen
// must hold certain texts of its own language, none that belong to another, and note names in the
// right system. The ten walks are made once and shared, because each test compares its language
// with all the others. Texts that languages may share are let through by patterns for neutral
// texts and note names and by a table of cognates.
const std::string kMenu = ShellStage::kMenu;

using Texts = std::set<std::string>;
// Screen -> the texts shown there.
using Screens = std::map<std::string, Texts>;

// Goes down the display tree depth first. Clips and buttons give the labels of their symbol, text
// fields their current text, and containers are then searched child by child, so a clip can add
// both its own labels and those of its children.
void collect(const DisplayObject& object, Texts& out) {
    // Returning here also leaves out everything below a hidden object, even children whose own
    // flag says visible.
    if (!object.visible()) return;
    const Symbol* symbol = nullptr;
    if (object.kind() == DisplayObject::Kind::Clip) symbol = static_cast<const Clip&>(object).symbol();
    if (object.kind() == DisplayObject::Kind::Button) symbol = static_cast<const Button&>(object).symbol();
    // The symbol stays null for other kinds of object and may be null for a clip or button too.
    if (symbol != nullptr)
        for (const Label& label : symbol->labels) out.insert(label.text);
    if (object.kind() == DisplayObject::Kind::TextField) out.insert(static_cast<const TextField&>(object).text());
    if (const auto* container = dynamic_cast<const Container*>(&object))
        for (const auto& child : container->children()) collect(*child, out);
}

// Walks every screen that the menu leads to, noting what each shows.
Screens walk(bool tablet, int language) {
    // Each walk has a stage of its own, so no panel or section left open by another language can
    // add texts.
    ShellStage stage{"update=fail"};
    stage.toMenu(tablet, language);
    Screens screens;
    // Collects from the root of the stage, not from the clicked clip, so whatever is visible
    // around it counts too. Recording under a name that already exists adds to its set instead of
    // replacing it.
    auto record = [&](const std::string& screen) { collect(stage.runtime().stage().root(), screens[screen]); };
    auto at = [](const std::string& path) { return kMenu + "/" + path; };
    record("menu");
    for (const char* section : {"rock", "blues", "funk", "latin", "ritmo"}) {
        stage.click(at(std::string(section) + "/btn_funk"));
        record(std::string("list ") + section);
        // Each section is closed before the next is opened; otherwise its list would be recorded
        // under the next section's name as well.
        stage.click(at(std::string(section) + "/btn_regresar"));
    }
    // A lesson and a drill, over their sections' lists.
    for (const auto& [section, launcher] : {std::pair{"rock", "lecc1"}, std::pair{"ritmo", "rit16"}}) {
        const std::string path = at(std::string(section) + "/" + launcher);
        stage.click(at(std::string(section) + "/btn_funk"));
        stage.click(path + "/btn_funk_jalar");
        // Gives the movie a few frames to play before its texts are read.
        stage.frames(3);
        record(std::string("movie of ") + section);
        // The movie has to go first, then the list beneath it.
        stage.click(path + "/btn_remove_child");
        stage.click(at(std::string(section) + "/btn_regresar"));
    }
    // The panels name their controls differently, so opener and closer are listed with each panel.
    for (const auto& [panel, opener, closer] :
         {std::tuple{"instrucciones", "button_15", "button_14"}, std::tuple{"mas_cosas", "btn_mas_jalar", "btn_mas_cerrar"},
          std::tuple{"mas", "button_15", "button_14"}}) {
        stage.click(at(std::string(panel) + "/" + opener));
        record(std::string("panel ") + panel);
        stage.click(at(std::string(panel) + "/" + closer));
    }

    // The notes list stays open from here to the end, since both the chart and the exercise are
    // reached through it.
    stage.click(at("notas/btn_notas"));
    record("notes list");
    stage.click(at("notas/tabla/btn_notas_jalar"));
    record("chart");
    for (const char* button : {"button_3", "button_4", "button_5", "button_6", "button_9", "button_10", "button_11",
                               "button_12", "button_13", "button_14", "button_15", "button_16", "button_17",
                               "button_18", "button_19", "button_20", "button_21", "button_22", "button_23",
                               "button_24"}) {
        stage.click(at(std::string("notas/tabla/chart/") + button));
        stage.frames(3);
        // All twenty buttons write into this one set, so a note that only one of them brings up is
        // still found under "chart notes".
        record("chart notes");
    }
    stage.click(at("notas/tabla/pager/btn_next_1"));
    record("pager page 2");
    stage.click(at("notas/tabla/pager/btn_next_2"));
    record("pager page 3");
    // Back through the pages in reverse order, 3 to 2 to 1, because each page has its own buttons.
    // The exercise is opened only after the pager has been left.
    stage.click(at("notas/tabla/pager/btn_prev_2"));
    stage.click(at("notas/tabla/pager/btn_prev_1"));
    stage.click(at("notas/tabla/pager/btn_prev"));

    stage.click(at("notas/ejer1con/btn_notas_jalar"));
    Clip& launcher = stage.clip(at("notas/ejer1con"));
    // The exercise has just been added, so it is the launcher's last child. The cast to a
    // reference throws std::bad_cast if something else is there, which ends the walk instead of
    // recording the wrong screen.
    auto& exercise = dynamic_cast<NoteReadingExercise&>(*launcher.childAt(launcher.numChildren() - 1));
    record("exercise opening");
    stage.click(at("notas/ejer1con/") + "#1/btn_play_ej_esp_1");
    record("exercise question");
    // Jumps straight to the finish; answering a hundred notes would show no further screen.
    exercise.sendTo(NoteReadingExercise::kFinishStep);
    record("exercise finish");
    return screens;
}

// Texts of no language: numbers and signs, the styles' names, this app's
// and the linked apps' names and initials. The lesson and drill movies serve
// every menu language: their titles are a sign, the style and the number.
bool languageFree(const std::string& text) {
    // The whole text must match. The first alternative takes a text without ASCII letters, even an
    // empty one, and the second a single capital. "Rock 12" passes, but "Latin 12" does not.
    // Static, so that the pattern is compiled once and not for every text.
    static const std::regex kFree{
        R"([^A-Za-z]*|[A-Z]|Clave|Rock|Blues|Funk|(Rock|Blues) [0-9]+|Brisquel|Corvantis|Dravemont|Esquiron|Galvestry|Hollimarch|Jentaplo)"};
    static const std::regex kMovieTitle{"(\u266B|\u2669) (Rock|Blues|Funk|Latin) [0-9]+"};
    return std::regex_match(text, kFree) || std::regex_match(text, kMovieTitle);
}
const std::regex kSolfegeName{"(Do|Re|Mi|Fa|Sol|La|Si)(\u266F|\u266D)?[0-9]"};
const std::regex kLetterName{"[A-G](\u266F|\u266D)?[0-9]"};

// Words that two languages write alike, and which languages those are.
const std::map<std::string, std::set<int>> kCognates{
    {"Latino", {0, 2, 3, 4}}, {"Notas", {0, 4}}, {"Ritmos", {0, 4}}, {"Notes", {1, 3}}, {"\u2190 Anterior", {0, 4}},
};

// The language number is the one given to toMenu and used in the cognate table, so all three must
// agree.
struct LanguageCase {
    int language;
    const char* name;
    bool letterNames;
    // A few texts of its own that must be on the given screen.
    std::vector<std::pair<std::string, std::string>> shows;
};

// Besides ordinary texts, each entry pins the octave count. The same chart note is "Do4" in
// Spanish, "C4" in English and "Do3" in French, and the two names of the raised fourth step down
// by one in French as well.
const std::vector<LanguageCase> kLanguages{
    {0, "Spanish", false,
     {{"menu", "Clave: aprende música"}, {"menu", "Aprende a leer y tocar música"}, {"list rock", "Volver"}, {"notes list", "\u266A  Tabla de notas"},
      {"notes list", "Contrarreloj"}, {"notes list", "Nivel 2"}, {"exercise opening", "\u25B6  Empezar"},
      {"exercise question", "Saltar"}, {"exercise finish", "\u266B  \u00A1100 notas!"}, {"chart", "\u2190 Cerrar"},
      {"chart", "Siguiente \u2192"}, {"pager page 3", "\u2190 Anterior"}, {"chart notes", "Do4"},
      {"exercise question", "Fa\u266F4"}, {"exercise question", "Sol\u266D4"}, {"panel instrucciones", "Instrucciones"},
      {"panel mas_cosas", "Nuestras otras apps"}}},
    {1, "English", true,
     {{"menu", "Clave: learn music"}, {"menu", "Learn to read and play music"}, {"list rock", "Back"}, {"notes list", "\u266A  Notes chart"},
      {"notes list", "Against the clock"}, {"notes list", "Level 2"}, {"exercise opening", "\u25B6  Start"},
      {"exercise question", "Skip"}, {"exercise finish", "\u266B  100 notes!"}, {"chart", "\u2190 Close"},
      {"chart", "Next \u2192"}, {"pager page 3", "\u2190 Previous"}, {"chart notes", "C4"},
      {"exercise question", "F\u266F4"}, {"exercise question", "G\u266D4"}, {"panel instrucciones", "Instructions"},
      {"panel mas_cosas", "Our other apps"}}},
    {2, "Italian", false,
     {{"menu", "Clave: impara la musica"}, {"menu", "Impara a leggere e suonare la musica"}, {"list rock", "Indietro"}, {"notes list", "\u266A  Tabella delle note"},
      {"notes list", "A tempo"}, {"notes list", "Livello 2"}, {"exercise opening", "\u25B6  Inizia"},
      {"exercise question", "Salta"}, {"exercise finish", "\u266B  100 note!"}, {"chart", "\u2190 Chiudi"},
      {"chart", "Avanti \u2192"}, {"pager page 3", "\u2190 Indietro"}, {"chart notes", "Do4"},
      {"exercise question", "Fa\u266F4"}, {"exercise question", "Sol\u266D4"}, {"panel instrucciones", "Istruzioni"},
      {"panel mas_cosas", "Le nostre altre app"}}},
    // French solfège counts middle C as Do3.
    {3, "French", false,
     {{"menu", "Clave : apprends la musique"}, {"menu", "Apprends à lire et à jouer la musique"}, {"list rock", "Retour"}, {"notes list", "\u266A  Tableau des notes"},
      {"notes list", "Chronométré"}, {"notes list", "Niveau 2"}, {"exercise opening", "\u25B6  Commencer"},
      {"exercise question", "Passer"}, {"exercise finish", "\u266B  100 notes !"}, {"chart", "\u2190 Fermer"},
      {"chart", "Suivant \u2192"}, {"pager page 3", "\u2190 Précédent"}, {"chart notes", "Do3"},
      {"exercise question", "Fa\u266F3"}, {"exercise question", "Sol\u266D3"}, {"panel instrucciones", "Mode d'emploi"},
      {"panel mas_cosas", "Nos autres applis"}}},
    {4, "Portuguese", false,
     {{"menu", "Clave: aprenda música"}, {"menu", "Aprenda a ler e tocar música"}, {"list rock", "Voltar"}, {"notes list", "\u266A  Tabela de notas"},
      {"notes list", "Contra o relógio"}, {"notes list", "Nível 2"}, {"exercise opening", "\u25B6  Começar"},
      {"exercise question", "Pular"}, {"exercise finish", "\u266B  100 notas!"}, {"chart", "\u2190 Fechar"},
      {"chart", "Próxima \u2192"}, {"pager page 3", "\u2190 Anterior"}, {"chart notes", "Do4"},
      {"exercise question", "Fa\u266F4"}, {"exercise question", "Sol\u266D4"}, {"panel instrucciones", "Instruções"},
      {"panel mas_cosas", "Nossos outros apps"}}},
};

// GoogleTest finds this by argument-dependent lookup and prints the name of a case in its messages
// instead of its raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

// Both layouts of all five languages, walked once for the whole suite.
const std::map<std::pair<bool, int>, Screens>& walked() {
    // Filled on the first call and kept until the program ends, so the first test to run bears the
    // cost of all ten walks, even when a filter selects only that test.
    static const auto all = [] {
        std::map<std::pair<bool, int>, Screens> screens;
        for (bool tablet : {false, true})
            for (const LanguageCase& c : kLanguages) screens[{tablet, c.language}] = walk(tablet, c.language);
        return screens;
    }();
    return all;
}

// Merges the screens, for comparisons where it does not matter on which screen the other language
// shows a text.
Texts allTexts(const Screens& screens) {
    Texts all;
    for (const auto& [screen, texts] : screens) all.insert(texts.begin(), texts.end());
    return all;
}

class MenuLanguage : public ::testing::TestWithParam<std::tuple<LanguageCase, bool>> {
protected:
    const LanguageCase& language() const { return std::get<0>(GetParam()); }
    bool tablet() const { return std::get<1>(GetParam()); }
    // Uses at(), which throws for a pair that was not walked instead of adding an empty entry that
    // would let the tests pass.
    const Screens& screens() const { return walked().at({tablet(), language().language}); }
};

TEST_P(MenuLanguage, ShowsItsOwnTextsOnEachScreen) {
    for (const auto& [screen, text] : language().shows) {
        // Checked first, because at() on the next line would throw if a screen name in the table
        // had no record.
        ASSERT_TRUE(screens().contains(screen)) << screen;
        EXPECT_TRUE(screens().at(screen).contains(text)) << '"' << text << "\" not on the " << screen << " screen";
    }
}

TEST_P(MenuLanguage, ShowsNoTextOfAnotherLanguage) {
    for (const auto& [screen, texts] : screens())
        for (const LanguageCase& other : kLanguages) {
            if (other.language == language().language) continue;
            // Takes the other language's texts from all its screens in the same layout, so a stray
            // text is found even if it belongs on a different screen there.
            Texts theirs = allTexts(walked().at({tablet(), other.language}));
            for (const std::string& text : texts) {
                // A text is suspect only if the other menu shows it too; one that appears in no
                // other menu passes here unnoticed.
                if (!theirs.contains(text) || languageFree(text)) continue;
                // Two languages that both use solfège share names such as "Do4". With English on
                // either side the exemption does not hold, so "Do4" in the English menu is
                // reported.
                if (!language().letterNames && !other.letterNames && std::regex_match(text, kSolfegeName)) continue;
                auto cognate = kCognates.find(text);
                // Both languages must be in the set. "Notes" may appear in English and French, but
                // in the Italian menu it would be reported, because 2 is not among {1, 3}.
                if (cognate != kCognates.end() && cognate->second.contains(language().language) &&
                    cognate->second.contains(other.language))
                    continue;
                // Does not stop the test, so one run lists every stray text.
                ADD_FAILURE() << '"' << text << "\" of the " << other.name << " menu is on the " << screen << " screen";
            }
        }
}

// This catches what the comparison of menus lets pass: a letter name such as "C4" must not stand
// in a menu with solfège names, nor "Do4" in the English one.
TEST_P(MenuLanguage, NamesNotesInItsOwnWay) {
    for (const auto& [screen, texts] : screens())
        for (const std::string& text : texts) {
            // Note names stand alone on buttons and beside the chart's notes.
            const std::regex& foreign = language().letterNames ? kSolfegeName : kLetterName;
            // Only a text that is a note name as a whole counts, so a letter and digit inside a
            // sentence do no harm.
            EXPECT_FALSE(std::regex_match(text, foreign)) << '"' << text << "\" on the " << screen << " screen";
        }
}

// Five languages times two layouts give ten instances of each test, with names such as
// "SpanishTablet".
INSTANTIATE_TEST_SUITE_P(
    Languages, MenuLanguage, ::testing::Combine(::testing::ValuesIn(kLanguages), ::testing::Bool()),
    [](const auto& param) {
        return std::string(std::get<0>(param.param).name) + (std::get<1>(param.param) ? "Tablet" : "Phone");
    });

}  // namespace
}  // namespace clave::testing
