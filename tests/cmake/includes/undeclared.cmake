# upper declares only other, so its include of lower is a fault.
set(WORKSITE_CHECKED_TARGETS lower upper)
set(WORKSITE_FOLDER_lower "tests/cmake/includes/lower")
set(WORKSITE_ALLOWED_lower)
set(WORKSITE_FOLDER_upper "tests/cmake/includes/upper")
set(WORKSITE_ALLOWED_upper "tests/cmake/includes/other")
set(WORKSITE_LIBRARY_FOLDERS tests/cmake/includes/lower tests/cmake/includes/upper tests/cmake/includes/other)
