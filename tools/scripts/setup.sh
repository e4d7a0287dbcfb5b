# Shared by the commands at the root of the repository, which source it from there.

# Installs whatever is missing of the named sections of packages.txt.
install_packages() {
    local sections wanted missing=() as_root=()
    sections=$(IFS='|'; echo "$*")
    wanted=$(awk -v pattern="^\\\\[($sections)\\\\]$" '/^\[/ { on = $0 ~ pattern; next } on && !/^#/' packages.txt)

    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of packages.txt by hand if the build fails." >&2
        return
    fi
    local installed package
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' $wanted 2>/dev/null || true)
    for package in $wanted; do
        [[ $installed$'\n' == *"installed $package"$'\n'* && $installed$'\n' != *"-installed $package"$'\n'* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
