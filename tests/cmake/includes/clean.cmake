# upper depends on lower: its includes of lower and of its own folder are fine.
set(WORKSITE_CHECKED_TARGETS lower upper other)
set(WORKSITE_FOLDER_lower "tests/cmake/includes/lower")
set(WORKSITE_ALLOWED_lower)
set(WORKSITE_FOLDER_upper "tests/cmake/includes/upper")
set(WORKSITE_ALLOWED_upper "tests/cmake/includes/lower")
set(WORKSITE_FOLDER_other "tests/cmake/includes/other")
set(WORKSITE_ALLOWED_other)
set(WORKSITE_LIBRARY_FOLDERS tests/cmake/includes/lower tests/cmake/includes/upper tests/cmake/includes/other)
