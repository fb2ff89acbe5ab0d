VARYING vec2 vUv;

void MAIN()
{
    float d = length(vUv - vec2(0.5)) * 2.0;
    float a = strength * (1.0 - smoothstep(0.15, 1.0, d));
    FRAGCOLOR = vec4(0.08, 0.04, 0.02, a * a);
}
