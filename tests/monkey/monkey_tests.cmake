# Each monkey run: its name, seed and device settings. Together they give
# the monkey more than 100,000 commands, under the sanitizers of the test build.
set(monkey_commands 12000)
set(monkey_runs
  "ordinary_device|1|"
  "consent_required|2|consent=required,answer=wait"
  "consent_declined|3|consent=required,answer=no"
  "ads_unsupported|4|ads=unsupported"
  "services_missing|5|services=unavailable,network=unsupported"
  "services_resolvable|6|services=resolvable,consent=unknown,update=fail"
  "failing_ads|7|banner=fail,interstitial=fail:2"
  "raise_on_show|8|raise=show,interstitial=none"
  "raise_on_second_load|9|raise=load:2,form=failing,consent=required"
)
foreach(run IN LISTS monkey_runs)
  string(REPLACE "|" ";" fields "${run}")
  list(GET fields 0 name)
  list(GET fields 1 seed)
  list(GET fields 2 device)
  set(device_args "")
  if(device)
    set(device_args --device ${device})
  endif()
  add_test(NAME monkey.${name}
           COMMAND clave_monkey --seed ${seed} --commands ${monkey_commands} ${device_args}
                   --failure-dir ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(monkey.${name} PROPERTIES TIMEOUT 400)
endforeach()

# The stuck check fires: a movie that cannot be loaded leaves nothing to tap.
add_test(NAME monkey.notices_a_stuck_screen
         COMMAND clave_monkey --commands 50 --movie no_such_movie --failure-dir ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(monkey.notices_a_stuck_screen PROPERTIES PASS_REGULAR_EXPRESSION "stuck: nothing to tap")

# Replay: the same script, seed and device profile give the same transcript,
# in-process and in the app, twice, and whether ticks come singly or in batches.
set(replay_runs
  "ordinary_device|21|"
  "consent_declined|22|consent=required,answer=no,banner=fail"
  "raise_on_show|23|raise=show:2,services=resolvable"
)
foreach(run IN LISTS replay_runs)
  string(REPLACE "|" ";" fields "${run}")
  list(GET fields 0 name)
  list(GET fields 1 seed)
  list(GET fields 2 device)
  add_test(NAME replay.${name}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/monkey/replay.sh $<TARGET_FILE:clave> $<TARGET_FILE:clave_monkey>
                   ${CLAVE_MOVIES_DIR} ${seed} 2500 ${device})
  set_tests_properties(replay.${name} PROPERTIES TIMEOUT 300)
endforeach()
