/*
 * Describes the demo as one twelve-step clip and the three symbols it places by id, then renders
 * them to text.
 */
#include "demo_movie.h"

#include "app/demo/demo_counter_names.h"
#include "movie_writer.h"

namespace clave::content {

std::string demoMovie() {
    MovieWriter movie("demo");
    using Names = DemoCounterNames;
    // The button and the text span steps 1 to 12, while the light is placed only from step 4.
    movie.clip("demo", Names::kClass, 12)
        .shape({0, 0, 320, 240, "#1d2b3a"})
        .label({16, 16, "Demo", 20, "#ffffff"})
        .place(Names::kCountButton, "count_button", 1, 12, 40, 80)
        .place(Names::kCountText, "count_text", 1, 12, 200, 90)
        .place("light", "light", 4, 12, 260, 20, 1)
        .sound(2, "click", 6);
    movie.button("count_button", {{0, 0, 120, 40, "#3a7bd5"}}, {{12, 10, "Count", 16, "#ffffff"}});
    movie.text("count_text", 80, 24, 18, "0");
    movie.clip("light", "", 4).shape({0, 0, 20, 20, "#f0c040"});
    return movie.render();
}

}  // namespace clave::content
