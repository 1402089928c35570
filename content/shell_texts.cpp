#include "shell_texts.h"

namespace clave::content {

const std::array<MenuTexts, 5>& menuTexts() {
    static const std::array<MenuTexts, 5> texts{{
        {"esp", "Español", "Clave: aprende música",
         "Rock", "Blues", "Funk", "Latino", "Ritmos", "Notas",
         "Lecciones de rock", "Lecciones de blues", "Lecciones de funk", "Lecciones latinas", "Ejercicios de ritmo",
         "Lectura de notas", "Volver", "Instrucciones", "Más apps", "Otras apps", "Cerrar",
         {"Elige una lección y pulsa Start.", "Toca cada nota cuando se ilumine.",
          "Pulsa Stop para volver a empezar."},
         "Nuestras otras apps"},
        {"ing", "English", "Clave: learn music",
         "Rock", "Blues", "Funk", "Latin", "Rhythms", "Notes",
         "Rock lessons", "Blues lessons", "Funk lessons", "Latin lessons", "Rhythm drills", "Note reading",
         "Back", "Instructions", "More apps", "Other apps", "Close",
         {"Choose a lesson and press Start.", "Tap each note as it lights up.", "Press Stop to begin again."},
         "Our other apps"},
        {"ital", "Italiano", "Clave: impara la musica",
         "Rock", "Blues", "Funk", "Latino", "Ritmi", "Note",
         "Lezioni di rock", "Lezioni di blues", "Lezioni di funk", "Lezioni latine", "Esercizi di ritmo",
         "Lettura delle note", "Indietro", "Istruzioni", "Altre app", "Ancora app", "Chiudi",
         {"Scegli una lezione e premi Start.", "Tocca ogni nota quando si illumina.", "Premi Stop per ricominciare."},
         "Le nostre altre app"},
        {"fran", "Français", "Clave : apprends la musique",
         "Rock", "Blues", "Funk", "Latino", "Rythmes", "Notes",
         "Leçons de rock", "Leçons de blues", "Leçons de funk", "Leçons latines", "Exercices de rythme",
         "Lecture des notes", "Retour", "Instructions", "Plus d'applis", "Autres applis", "Fermer",
         {"Choisis une leçon et appuie sur Start.", "Touche chaque note quand elle s'allume.",
          "Appuie sur Stop pour recommencer."},
         "Nos autres applis"},
        {"port", "Português", "Clave: aprenda música",
         "Rock", "Blues", "Funk", "Latino", "Ritmos", "Notas",
         "Lições de rock", "Lições de blues", "Lições de funk", "Lições latinas", "Exercícios de ritmo",
         "Leitura de notas", "Voltar", "Instruções", "Mais apps", "Outros apps", "Fechar",
         {"Escolha uma lição e toque em Start.", "Toque em cada nota quando ela acender.",
          "Toque em Stop para recomeçar."},
         "Nossos outros apps"},
    }};
    return texts;
}

}  // namespace clave::content
