VARYING vec2 vUv;

void MAIN()
{
    vUv = UV0;
}
