# angled declares only other: its angle-bracket includes of lower are faults, each named with its line; system
# headers in angle brackets are none.
set(WORKSITE_CHECKED_TARGETS lower other angled)
set(WORKSITE_FOLDER_lower "tests/cmake/includes/lower")
set(WORKSITE_ALLOWED_lower)
set(WORKSITE_FOLDER_other "tests/cmake/includes/other")
set(WORKSITE_ALLOWED_other)
set(WORKSITE_FOLDER_angled "tests/cmake/includes/angled")
set(WORKSITE_ALLOWED_angled "tests/cmake/includes/other")
set(WORKSITE_LIBRARY_FOLDERS tests/cmake/includes/lower tests/cmake/includes/other tests/cmake/includes/angled)
