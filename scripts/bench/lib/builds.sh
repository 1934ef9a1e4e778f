# Sourced by the benchmarks that compare two builds: build_label prints a
# build folder with the commit of the sources it was configured from (when
# those are a git checkout), so a comparison says what it set side by side.
build_label() {
  local source commit
  source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$1/CMakeCache.txt" 2>/dev/null)
  commit=$( [ -n "$source" ] && git -C "$source" rev-parse --short HEAD 2>/dev/null)
  if [ -n "$commit" ] && [ -n "$(git -C "$source" status --porcelain --untracked-files=no 2>/dev/null)" ]; then
    commit="$commit with changes"
  fi
  echo "$1${commit:+ ($commit)}"
}
