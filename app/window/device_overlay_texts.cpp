/*
 * Holds the words of the simulated device's screens in one constant table, a row for each of five
 * languages, and hands out a row by language index. Callers get a reference into the table rather
 * than a copy, so it stays valid while the program runs. The strings are built during static
 * initialization, so overlayTexts must not be called from another file's static initializer, which
 * may run before the table exists.
 */
#include "device_overlay_texts.h"

namespace clave::window {

namespace {

// A row's place in the table is its language index, so rows can't be reordered or inserted without
// changing what an index means, and kDeviceLanguage must go on naming the English row. Within a
// row the strings fill the fields of OverlayTexts by position. Nearly all are plain strings, so
// two swapped texts still compile and show up in the wrong place, and one left off the end leaves
// its field empty. Adjacent literals are joined with nothing between them, which is why a broken
// line ends in a space or just after an apostrophe.
const std::array<OverlayTexts, 5> kTexts{{
    {
        "Clave solicita tu consentimiento para usar tus datos personales para:",
        {"Publicidad y contenido personalizados, medición de publicidad y contenido, investigación de audiencia y "
         "desarrollo de servicios",
         "Almacenar o acceder a información en un dispositivo"},
        "Tus datos personales se tratarán y la información de tu dispositivo (cookies, identificadores únicos y "
        "otros datos del dispositivo) podrá ser almacenada, consultada y compartida con proveedores externos, o "
        "utilizada específicamente por esta aplicación.",
        "Consentir",
        "No consentir",
        "Anuncio de prueba",
        "¡Buen trabajo! Este es un banner de prueba.",
        "¡Buen trabajo!",
        "Este es un anuncio intersticial de prueba.",
        "Actualiza los servicios de Google Play",
        "Los anuncios de esta aplicación necesitan una versión más reciente de los servicios de Google Play.",
        "Cerrar",
    },
    {
        "Clave asks for your consent to use your personal data to:",
        {"Personalised advertising and content, advertising and content measurement, audience research and "
         "services development",
         "Store and/or access information on a device"},
        "Your personal data will be processed and information from your device (cookies, unique identifiers and "
        "other device data) may be stored by, accessed by and shared with third-party vendors, or used "
        "specifically by this app.",
        "Consent",
        "Do not consent",
        "Test ad",
        "Nice job! This is a test banner ad.",
        "Nice job!",
        "This is a test interstitial ad.",
        "Update Google Play services",
        "The ads in this app need a newer version of Google Play services.",
        "Close",
    },
    {
        "Clave chiede il tuo consenso per utilizzare i tuoi dati personali per:",
        {"Annunci e contenuti personalizzati, valutazione degli annunci e del contenuto, osservazioni del pubblico e "
         "sviluppo di servizi",
         "Archiviare e/o accedere a informazioni su un dispositivo"},
        "I tuoi dati personali saranno trattati e le informazioni del tuo dispositivo (cookie, identificatori "
        "univoci e altri dati del dispositivo) potranno essere archiviate, consultate e condivise con fornitori "
        "terzi, o utilizzate specificamente da questa app.",
        "Acconsento",
        "Non acconsento",
        "Annuncio di prova",
        "Ottimo lavoro! Questo è un banner di prova.",
        "Ottimo lavoro!",
        "Questo è un annuncio interstitial di prova.",
        "Aggiorna Google Play Services",
        "Gli annunci di questa app richiedono una versione più recente di Google Play Services.",
        "Chiudi",
    },
    {
        "Clave demande votre consentement pour utiliser vos données personnelles pour :",
        {"Publicités et contenu personnalisés, mesure de performance des publicités et du contenu, études "
         "d'audience et développement de services",
         "Stocker et/ou accéder à des informations sur un appareil"},
        "Vos données personnelles seront traitées et les informations de votre appareil (cookies, identifiants "
        "uniques et autres données de l'appareil) pourront être stockées, consultées et partagées avec des "
        "fournisseurs tiers, ou utilisées spécifiquement par cette application.",
        "Autoriser",
        "Ne pas autoriser",
        "Annonce test",
        "Bravo ! Ceci est une bannière de test.",
        "Bravo !",
        "Ceci est une annonce interstitielle de test.",
        "Mettez à jour les services Google Play",
        "Les annonces de cette application nécessitent une version plus récente des services Google Play.",
        "Fermer",
    },
    {
        "Clave pede o seu consentimento para usar os seus dados pessoais para:",
        {"Anúncios e conteúdo personalizados, medição de anúncios e conteúdo, estudos de público e "
         "desenvolvimento de serviços",
         "Armazenar e/ou aceder a informações num dispositivo"},
        "Os seus dados pessoais serão tratados e as informações do seu dispositivo (cookies, identificadores "
        "únicos e outros dados do dispositivo) poderão ser armazenadas, acedidas e partilhadas com fornecedores "
        "terceiros, ou usadas especificamente por esta aplicação.",
        "Consentir",
        "Não consentir",
        "Anúncio de teste",
        "Bom trabalho! Este é um banner de teste.",
        "Bom trabalho!",
        "Este é um anúncio intersticial de teste.",
        "Atualize os serviços do Google Play",
        "Os anúncios desta aplicação precisam de uma versão mais recente dos serviços do Google Play.",
        "Fechar",
    },
}};

}  // namespace

// The result is never a missing row: an index outside the table gets the device's own language, so
// callers need no check before they use it. That also serves a caller with no language chosen yet,
// who can pass an index such as -1.
const OverlayTexts& overlayTexts(int language) {
    // The size is cast to int so that both sides of the comparison are signed. With five rows, 0
    // to 4 pass, while -1 and 5 both give row 1, English.
    if (language < 0 || language >= static_cast<int>(kTexts.size())) return kTexts[kDeviceLanguage];
    // Only 0 to 4 get here, so the cast can't turn a negative index into a huge one.
    return kTexts[static_cast<std::size_t>(language)];
}

}  // namespace clave::window
