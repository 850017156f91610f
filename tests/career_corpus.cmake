# Replays the career fuzz corpus through the fuzz entry point: saves the career runner writes
# mid-career (made at build time, so they follow the code) and the inputs kept in
# fuzz/career_corpus/.
add_executable(career_fuzz_seeds ${CMAKE_SOURCE_DIR}/fuzz/write_career_seeds.cpp
                                 ${CMAKE_SOURCE_DIR}/fuzz/career_input.cpp)
target_link_libraries(career_fuzz_seeds PRIVATE setpiece_sim)
setpiece_warnings(career_fuzz_seeds)
set(CAREER_SEEDS ${CMAKE_BINARY_DIR}/fuzz/career_seeds)
add_custom_command(
  OUTPUT ${CAREER_SEEDS}.stamp
  COMMAND career_fuzz_seeds ${CAREER_SEEDS}
  COMMAND ${CMAKE_COMMAND} -E touch ${CAREER_SEEDS}.stamp
  DEPENDS career_fuzz_seeds
  COMMENT "Writing the career fuzz seeds")
add_custom_target(career_fuzz_seed_corpus ALL DEPENDS ${CAREER_SEEDS}.stamp)

add_executable(career_corpus_replay ${CMAKE_SOURCE_DIR}/fuzz/nrbf_corpus_replay.cpp
                                    ${CMAKE_SOURCE_DIR}/fuzz/career_fuzz.cpp
                                    ${CMAKE_SOURCE_DIR}/fuzz/career_input.cpp)
target_link_libraries(career_corpus_replay PRIVATE setpiece_sim)
setpiece_warnings(career_corpus_replay)
add_dependencies(career_corpus_replay career_fuzz_seed_corpus)
add_test(NAME career_corpus_replay
         COMMAND career_corpus_replay ${CAREER_SEEDS} ${CMAKE_SOURCE_DIR}/fuzz/career_corpus)
