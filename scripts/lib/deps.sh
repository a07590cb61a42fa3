# Fetches the sources of the libraries we build ourselves into build/deps, through a private apt
# set-up: the machine's sources list, copied with "deb" turned into "deb-src", and lists of our own.

# Where each library lands, and the Debian source package it comes from.
declare -A KZ_SOURCE_PACKAGES=([jsoncpp]=libjsoncpp [pugixml]=pugixml [minizip]=minizip)

kz_private_apt_options() {
    local apt="$KZ_DEPS/apt"
    printf '%s\n' -o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/sources.list.d" \
        -o "Dir::State::Lists=$apt/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache= \
        -o APT::Sandbox::User="$(id -un)"
}

kz_write_source_lists() {
    local apt="$KZ_DEPS/apt" file
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial"
    : >"$apt/sources.list"
    [[ -f /etc/apt/sources.list ]] && sed -E 's/^([[:space:]]*)deb([[:space:]])/\1deb-src\2/' \
        /etc/apt/sources.list >"$apt/sources.list"
    rm -f "$apt/sources.list.d/"*
    for file in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [[ -f $file ]] || continue
        sed -E -e 's/^([[:space:]]*)deb([[:space:]])/\1deb-src\2/' -e 's/^Types:.*$/Types: deb-src/' \
            "$file" >"$apt/sources.list.d/$(basename "$file")"
    done
}

kz_fetch_dependencies() {
    local name missing=()
    for name in "${!KZ_SOURCE_PACKAGES[@]}"; do
        [[ -e $KZ_DEPS/$name/.kz-fetched ]] || missing+=("$name")
    done
    [[ ${#missing[@]} -eq 0 ]] && return 0

    local options
    mapfile -t options < <(kz_private_apt_options)
    kz_write_source_lists
    kz_step "fetching the lists of source packages"
    kz_logged apt-source-update apt-get "${options[@]}" update
    for name in "${missing[@]}"; do
        kz_fetch_source_package "$name" "${options[@]}"
    done
}

# Unpacks one source package under a fixed name, so that the build does not depend on its version.
kz_fetch_source_package() {
    local name=$1
    shift
    local package=${KZ_SOURCE_PACKAGES[$name]} download="$KZ_DEPS/download/$name"
    kz_step "fetching $name (Debian source package $package)"
    rm -rf "$download" "${KZ_DEPS:?}/$name"
    mkdir -p "$download"
    (cd "$download" && kz_logged "fetch-$name" apt-get "$@" source "$package")
    local unpacked
    unpacked=$(find "$download" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    [[ -n $unpacked ]] || kz_die "apt-get source $package unpacked nothing"
    mv "$unpacked" "$KZ_DEPS/$name"
    touch "$KZ_DEPS/$name/.kz-fetched"
    rm -rf "$download"
}
